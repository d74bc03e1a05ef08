import { useStoredEntity } from '@/lib/stores/edit-store-pages';
import { Breadcrumbs, PageHeader } from '@/ui/dialogs';
import { useBrandStore } from '../logic/brand-store';
import { BrandForm } from './BrandForm';
import { brandCrumbs } from './crumbs';
import { destinations } from '@/lib/destinations';

export function EditBrand() {
  const stored = useStoredEntity(useBrandStore);
  if (!stored) return null;
  return (
    <div className="p-6">
      <Breadcrumbs items={brandCrumbs('Editar', destinations.proveedoresMarcasEditar.href({ id: stored.id }))} />
      <PageHeader title="Editar marca" />
      <BrandForm stored={stored} />
    </div>
  );
}
