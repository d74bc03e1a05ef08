// One supplier of the list: the row, and opened its data, address, contacts
// and actions.

import { useState } from 'react';
import { useNavigate } from 'react-router';
import { Pencil, Power, RotateCcw, Users } from 'lucide-react';
import { formatMoney } from '@/lib/format/money';
import { upperFirst } from '@/lib/format/text';
import { useSingleFlight } from '@/lib/mutations/use-single-flight';
import type { Supplier, SupplierContact } from '@/services/catalog/catalog-lists';
import { Badge } from '@/ui/badge';
import { Button } from '@/ui/button';
import { AccordionContent, AccordionItem, AccordionTrigger } from '@/ui/cards';
import { ConfirmDialog } from '@/ui/confirm-dialog';
import { Modal } from '@/ui/dialogs';
import { cn } from '@/ui/cn';
import { useReactivateSupplier, useToggleSupplier } from '../hooks/use-supplier-writes';
import { supplierDebtCents } from '@/domain/treasury/debts';
import { useSupplierStore } from '../logic/supplier-store';
import { destinations } from '@/lib/destinations';

export const supplierColumns = 'grid grid-cols-[minmax(0,1.4fr)_minmax(0,1.6fr)_minmax(0,1fr)_minmax(0,1fr)_minmax(0,0.7fr)] items-center gap-3';

export function SupplierCard({ supplier, canModify }: { supplier: Supplier; canModify: boolean }) {
  const navigate = useNavigate();
  const setEntity = useSupplierStore((state) => state.setEntity);
  const [confirm, setConfirm] = useState<'toggle' | 'reactivate' | null>(null);
  const [contactsOpen, setContactsOpen] = useState(false);
  const toggle = useToggleSupplier(() => setConfirm(null));
  const reactivate = useReactivateSupplier(() => setConfirm(null));
  // isPending reaches the confirmation a render late: a second press right after the first would flip the supplier back.
  const sendToggle = useSingleFlight(() => toggle.mutateAsync(supplier));
  const sendReactivate = useSingleFlight(() => reactivate.mutateAsync(supplier));
  const active = supplier.isActive !== false;
  const debt = supplierDebtCents(supplier) / 100;
  const contacts = supplier.supplier_contacts ?? [];
  const main = contacts.find((entry) => entry.isPrimary) ?? contacts[0];
  const address = supplier.address;
  return (
    <AccordionItem value={supplier.id} data-testid={`supplier-${supplier.id}`} className="px-4">
      <AccordionTrigger className="text-left">
        <span className={cn(supplierColumns, 'flex-1 pr-3')}>
          <span className="truncate font-medium">{supplier.name}</span>
          <span className="truncate text-slate-600">{supplier.email}</span>
          <span className="text-slate-600">{supplier.phone || '-'}</span>
          <span className="text-slate-600">{supplier.taxId || '-'}</span>
          <span>
            <Badge variant={active ? 'success' : 'secondary'}>{active ? 'Activo' : 'Inactivo'}</Badge>
          </span>
        </span>
      </AccordionTrigger>
      <AccordionContent>
        <div className="grid gap-4 rounded-md bg-slate-50 p-4 md:grid-cols-3 dark:bg-slate-900">
          <section className="grid content-start gap-1">
            <h3 className="mb-1 font-semibold">Información Personal</h3>
            <p>
              <span className="text-slate-500">Nombre:</span> {supplier.name ? upperFirst(supplier.name) : 'Proveedor sin nombre'}
            </p>
            <p>
              <span className="text-slate-500">CUIT:</span> {supplier.taxId || '-'}
            </p>
            <p>
              <span className="text-slate-500">Email:</span> {supplier.email || '-'}
            </p>
            <p>
              <span className="text-slate-500">Deuda con el proveedor:</span>{' '}
              <span className={cn('font-semibold', debt > 0 ? 'text-red-600' : 'text-emerald-600')}>{formatMoney(debt)}</span>
            </p>
          </section>
          <section className="grid content-start gap-1">
            <h3 className="mb-1 font-semibold">Dirección Principal</h3>
            {address?.street ? (
              <>
                <p>{[address.street, address.streetNumber].filter(Boolean).join(' ')}</p>
                <p>{[address.city, address.state].filter(Boolean).join(', ')}</p>
                <p>
                  {address.country}
                  {address.postalCode ? ` (${address.postalCode})` : ''}
                </p>
              </>
            ) : (
              <p className="text-slate-500">-</p>
            )}
          </section>
          <section className="grid content-start gap-1">
            <h3 className="mb-1 font-semibold">{contacts.length > 1 ? 'Contacto principal' : 'Contacto'}</h3>
            {main ? <ContactBlock contact={main} /> : <p className="text-slate-500">-</p>}
            {contacts.length > 1 && (
              <Button size="sm" variant="link" className="justify-start px-0" onClick={() => setContactsOpen(true)}>
                <Users className="h-4 w-4" /> Ver todos los contactos ({contacts.length})
              </Button>
            )}
          </section>
        </div>
        {canModify && (
          <div className="mt-3 flex flex-wrap justify-end gap-2">
            {supplier.deleted ? (
              <Button size="sm" onClick={() => setConfirm('reactivate')}>
                <RotateCcw className="h-4 w-4" /> Reactivar proveedor
              </Button>
            ) : (
              <>
                <Button
                  size="sm"
                  variant="outline"
                  onClick={() => {
                    setEntity(supplier);
                    navigate(destinations.proveedoresEditar.href({ id: supplier.id }));
                  }}
                >
                  <Pencil className="h-4 w-4" /> Editar
                </Button>
                <Button size="sm" variant={active ? 'destructive' : 'success'} onClick={() => setConfirm('toggle')}>
                  <Power className="h-4 w-4" /> {active ? 'Deshabilitar' : 'Habilitar'}
                </Button>
              </>
            )}
          </div>
        )}
      </AccordionContent>
      <Modal open={contactsOpen} onOpenChange={setContactsOpen} title="Contactos de referencia" subtitle="Personas de contacto dentro del proveedor.">
        <div className="grid min-w-[380px] gap-3">
          {contacts.map((entry) => (
            <div key={entry.id} className="rounded-md border border-slate-200 p-3">
              <ContactBlock contact={entry} />
            </div>
          ))}
        </div>
      </Modal>
      <ConfirmDialog
        open={confirm === 'toggle'}
        onOpenChange={(open) => !open && !toggle.isPending && setConfirm(null)}
        title={active ? 'Deshabilitar proveedor' : 'Habilitar proveedor'}
        description={`¿Estás seguro de que quieres ${active ? 'deshabilitar' : 'habilitar'} al proveedor ${supplier.name}?`}
        confirmText={active ? 'Deshabilitar' : 'Habilitar'}
        confirmVariant={active ? 'destructive' : 'default'}
        loading={toggle.isPending}
        onConfirm={() => void sendToggle()}
      />
      <ConfirmDialog
        open={confirm === 'reactivate'}
        onOpenChange={(open) => !open && !reactivate.isPending && setConfirm(null)}
        title="Reactivar proveedor"
        description={
          <>
            ¿Estás seguro que deseas reactivar el proveedor {supplier.name}?<br />
            El proveedor volverá a estar disponible en todo el sistema.
          </>
        }
        confirmText="Reactivar proveedor"
        loading={reactivate.isPending}
        onConfirm={() => void sendReactivate()}
      />
    </AccordionItem>
  );
}

function ContactBlock({ contact }: { contact: SupplierContact }) {
  return (
    <div className="grid gap-0.5 text-sm">
      <p className="flex items-center gap-2 font-medium">
        {contact.name}
        {contact.isPrimary && <Badge variant="info">Principal</Badge>}
      </p>
      {contact.role && <p className="text-slate-500">{contact.role}</p>}
      {contact.phone && <p>Tel: {contact.phone}</p>}
      {contact.email && <p>Email: {contact.email}</p>}
      {contact.notes && <p className="text-slate-500 italic">{contact.notes}</p>}
    </div>
  );
}
