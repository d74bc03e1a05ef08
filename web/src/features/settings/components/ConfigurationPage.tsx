// "/configuracion": collapsible panels by right. The printer and the
// electronic-invoicing set-up belong to other features, so the screen that
// composes this page hands them in.

import type { ReactNode } from 'react';
import { useAccess } from '@/app/access/use-access';
import { useBigSupplierStatus } from '@/services/big-suppliers/use-big-supplier-status';
import { useBusiness } from '@/services/catalog/catalog-lists';
import { Accordion, AccordionContent, AccordionItem, AccordionTrigger } from '@/ui/cards';
import { Breadcrumbs, PageHeader } from '@/ui/dialogs';
import { Skeleton } from '@/ui/feedback';
import { BigSupplierPanel, showsBigSupplierPanel } from './BigSupplierPanel';
import { BusinessPanel } from './BusinessPanel';
import { IntegrationCards } from './IntegrationCards';
import { OversellingPanel } from './OversellingPanel';
import { ProfilePanel } from './ProfilePanel';
import { destinations } from '@/lib/destinations';

export type ConfigurationSlots = {
  printer?: ReactNode;
  invoicing?: ReactNode;
  /** The big-supplier stage's button opening the B2B publish drawer, with the stage's label. */
  publishProducts?: (label: string) => ReactNode;
};

export function ConfigurationPage({ printer, invoicing, publishProducts }: ConfigurationSlots) {
  const { isOwner } = useAccess('owner');
  const business = useBusiness({ enabled: isOwner });
  const bigSupplier = useBigSupplierStatus();
  const row = business.items[0];
  const panels: [string, string, string, ReactNode][] = [
    [
      'general',
      'Información General',
      'Administra tu información personal y configuraciones de la tienda',
      <div className="grid gap-6">
        <ProfilePanel />
        {isOwner &&
          (business.query.isPending ? (
            <Skeleton className="h-40 w-full" />
          ) : business.query.isError || !row ? (
            <p className="text-sm text-red-600">Error al cargar la información</p>
          ) : (
            <>
              <BusinessPanel business={row} />
              <OversellingPanel business={row} refetch={business.query.refetch} />
            </>
          ))}
      </div>,
    ],
  ];
  if (printer) panels.push(['printer', 'Impresora', 'Configura tu impresora térmica para tickets de venta', printer]);
  if (isOwner && invoicing) panels.push(['invoicing', 'Facturación Electrónica', 'Configura tu facturación electrónica en tres simples pasos', invoicing]);
  if (isOwner) panels.push(['integrations', 'Integraciones', 'Conecta tu tienda con Mercado Pago y Mercado Libre', <IntegrationCards />]);
  if (isOwner && showsBigSupplierPanel(bigSupplier.data)) {
    panels.push(['big-supplier', 'Gran proveedor (Ventas B2B)', 'Configura tu negocio como proveedor mayorista para vender a otros negocios', <BigSupplierPanel status={bigSupplier.data!} publishProducts={publishProducts} />]);
  }
  return (
    <div className="mx-auto max-w-5xl">
      <Breadcrumbs items={[{ name: 'Home', path: '/' }, { name: 'Configuración', path: destinations.configuracion.href() }]} />
      <PageHeader title="Configuración" />
      <Accordion type="multiple" defaultValue={['general']} className="rounded-lg border border-slate-200 bg-white px-4 dark:border-slate-800 dark:bg-slate-950">
        {panels.map(([id, title, description, content]) => (
          <AccordionItem key={id} value={id} className="last:border-0">
            <AccordionTrigger data-panel={id}>
              <span className="text-left">
                <span className="block text-base font-semibold">{title}</span>
                <span className="block text-sm font-normal text-slate-500">{description}</span>
              </span>
            </AccordionTrigger>
            <AccordionContent>{content}</AccordionContent>
          </AccordionItem>
        ))}
      </Accordion>
    </div>
  );
}
