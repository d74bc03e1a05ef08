// One large supplier the business is (or asked to be) connected with.

import { useState } from 'react';
import { useNavigate } from 'react-router';
import { BookOpen, Settings } from 'lucide-react';
import type { Supplier } from '@/services/catalog/catalog-lists';
import { Badge, type BadgeVariant } from '@/ui/badge';
import { Button } from '@/ui/button';
import { AccordionContent, AccordionItem, AccordionTrigger } from '@/ui/cards';
import { cn } from '@/ui/cn';
import { connectionDateText, connectionExplanations, connectionLabels, connectionState, priceUpdateModeLabels, type ConnectionState } from '../logic/supplier-view';
import { PriceModeDialog } from './PriceModeDialog';
import { destinations } from '@/lib/destinations';

export const bigSupplierColumns = 'grid grid-cols-[minmax(0,2fr)_minmax(0,1fr)_minmax(0,1.2fr)_minmax(0,1fr)] items-center gap-3';

export const connectionBadge: Record<ConnectionState, BadgeVariant> = { approved: 'success', pending: 'warning', rejected: 'destructive', suspended: 'secondary', not_connected: 'outline' };

export function BigSupplierCard({ supplier, canModify }: { supplier: Supplier; canModify: boolean }) {
  const navigate = useNavigate();
  const [settingsOpen, setSettingsOpen] = useState(false);
  const link = supplier.rel_big_supplier_businesses?.[0];
  const state = connectionState(supplier.rel_big_supplier_businesses);
  const bigSupplierId = supplier.bigSupplierId ?? link?.bigSupplierId ?? '';
  return (
    <AccordionItem value={supplier.id} className="px-4" data-testid={`big-supplier-${supplier.id}`}>
      <AccordionTrigger className="text-left">
        <span className={cn(bigSupplierColumns, 'flex-1 pr-3')}>
          <span className="grid">
            <span className="font-medium">{supplier.name}</span>
            <span className="text-xs text-slate-500">{supplier.email}</span>
          </span>
          <span className="text-slate-600">{supplier.taxId || '-'}</span>
          <span className="text-slate-600">{connectionDateText(link)}</span>
          <span>
            <Badge variant={connectionBadge[state]}>{connectionLabels[state]}</Badge>
          </span>
        </span>
      </AccordionTrigger>
      <AccordionContent>
        <div className="grid gap-4 rounded-md bg-slate-50 p-4 md:grid-cols-2 dark:bg-slate-900">
          <section className="grid content-start gap-1">
            <h3 className="mb-1 font-semibold">Información del Proveedor</h3>
            <p><span className="text-slate-500">Nombre:</span> {supplier.name}</p>
            <p><span className="text-slate-500">Email:</span> {supplier.email || '-'}</p>
            <p><span className="text-slate-500">Teléfono:</span> {supplier.phone || '-'}</p>
            <p><span className="text-slate-500">CUIT:</span> {supplier.taxId || '-'}</p>
          </section>
          <section className="grid content-start gap-1">
            <h3 className="mb-1 font-semibold">Estado de Conexión</h3>
            <p>{connectionExplanations[state]}</p>
            {link?.notes && <p><span className="text-slate-500">Notas:</span> {link.notes}</p>}
            {state === 'approved' && (
              <>
                <p><span className="text-slate-500">Plazo de pago:</span> {link?.paymentTermsDays ?? 0} días</p>
                <p><span className="text-slate-500">Actualización de precios:</span> {priceUpdateModeLabels[link?.priceUpdateMode ?? 'review']}</p>
              </>
            )}
          </section>
        </div>
        <div className="mt-3 flex flex-wrap justify-end gap-2">
          {state === 'approved' && (
            <>
              {canModify && (
                <Button size="sm" variant="outline" onClick={() => setSettingsOpen(true)}>
                  <Settings className="h-4 w-4" /> Configuración
                </Button>
              )}
              <Button size="sm" onClick={() => navigate(destinations.bigSupplierCatalogo.href({ supplierId: bigSupplierId }))}>
                <BookOpen className="h-4 w-4" /> Ver catálogo
              </Button>
            </>
          )}
          {state === 'pending' && <Button size="sm" disabled>Esperando respuesta...</Button>}
          {state === 'rejected' && <Button size="sm" disabled>Solicitud rechazada</Button>}
        </div>
      </AccordionContent>
      {settingsOpen && <PriceModeDialog open onOpenChange={setSettingsOpen} name={supplier.name} bigSupplierId={bigSupplierId} current={link?.priceUpdateMode ?? 'review'} />}
    </AccordionItem>
  );
}
