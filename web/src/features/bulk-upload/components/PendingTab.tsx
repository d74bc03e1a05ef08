// "Pendientes de crear": the brands, categories and suppliers the import will create first.

import { InputField, RequiredMark } from '@/ui/input';
import { Badge } from '@/ui/badge';
import type { PendingDraft } from '../hooks/use-pending-entities';
import type { SupplierData } from '../logic/entity-types';
import { useBulkUploadStore } from '../stores/bulk-upload-store';

function Block({ title, note, children }: { title: string; note: string; children: React.ReactNode }) {
  return (
    <section className="rounded-lg border border-slate-200 p-4 dark:border-slate-800">
      <h3 className="text-sm font-semibold text-slate-900 dark:text-slate-100">{title}</h3>
      <p className="text-xs text-slate-500">{note}</p>
      <div className="mt-2">{children}</div>
    </section>
  );
}

function SupplierFields({ email, data }: { email: string; data: SupplierData | undefined }) {
  const update = useBulkUploadStore((state) => state.updatePendingSupplier);
  const name = data?.name ?? '';
  const id = (field: string) => `pending-${field}-${email}`;
  return (
    <div className="rounded-md border border-slate-100 p-3 dark:border-slate-800" data-supplier={email}>
      <p className="font-mono text-sm text-slate-800 dark:text-slate-200">{email}</p>
      <div className="mt-2 grid gap-3 sm:grid-cols-3">
        <label className="grid gap-1 text-xs font-medium text-slate-600" htmlFor={id('name')}>
          <span>Nombre<RequiredMark /></span>
          <InputField id={id('name')} value={name} placeholder="Ej: Acme SA" aria-invalid={!name.trim()} className={!name.trim() ? 'border-red-400' : undefined} onChange={(event) => update(email, { name: event.target.value })} />
          {!name.trim() && <span className="text-red-600">Requerido</span>}
        </label>
        <label className="grid gap-1 text-xs font-medium text-slate-600" htmlFor={id('phone')}>
          Teléfono
          <InputField id={id('phone')} value={data?.phone ?? ''} placeholder="Ej: +54 11 1234-5678" onChange={(event) => update(email, { phone: event.target.value })} />
        </label>
        <label className="grid gap-1 text-xs font-medium text-slate-600" htmlFor={id('taxId')}>
          CUIT/RUT
          <InputField id={id('taxId')} value={data?.taxId ?? ''} placeholder="Ej: 30-12345678-9" onChange={(event) => update(email, { taxId: event.target.value })} />
        </label>
      </div>
    </div>
  );
}

export function PendingTab({ pendingDraft }: { pendingDraft: PendingDraft }) {
  const { brands, categoryBreadcrumbs: categories, supplierEmails: emails } = pendingDraft.pending;
  if (brands.length + categories.length + emails.length === 0) {
    return <p className="text-sm text-slate-600">No hay entidades nuevas para crear. Todo lo que referencia el archivo ya existe en tu catálogo.</p>;
  }
  return (
    <div className="grid gap-4">
      <p className="text-sm text-slate-600 dark:text-slate-400">
        Tu archivo referencia marcas, categorías o proveedores que todavía no existen en tu catálogo. Al hacer click en <strong>"Importar todo"</strong>, el sistema los crea automáticamente antes de importar los productos. No tenés que hacer nada — solo revisá que los nombres estén bien.
      </p>
      {brands.length > 0 && (
        <Block title="Marcas nuevas" note="Se van a crear automáticamente al importar.">
          <div className="flex flex-wrap gap-2">{brands.map((brand) => <Badge key={brand} variant="secondary">{brand}</Badge>)}</div>
        </Block>
      )}
      {categories.length > 0 && (
        <Block title="Categorías nuevas" note="Se van a crear automáticamente al importar (incluyendo niveles intermedios si faltan).">
          <ul className="grid gap-1 text-sm">{categories.map((breadcrumb) => <li key={breadcrumb}>{breadcrumb}</li>)}</ul>
        </Block>
      )}
      {emails.length > 0 && (
        <Block title="Proveedores nuevos" note='El nombre es obligatorio para crear cada proveedor. Si lo dejaste en la hoja "Proveedores nuevos" del Excel, ya debería estar lleno.'>
          <div className="grid gap-2">{emails.map((email) => <SupplierFields key={email} email={email} data={pendingDraft.supplierData[email]} />)}</div>
        </Block>
      )}
    </div>
  );
}
