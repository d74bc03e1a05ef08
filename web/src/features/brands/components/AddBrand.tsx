import { useFreshEditStore } from '@/lib/stores/edit-store-pages';
import { Breadcrumbs, PageHeader } from '@/ui/dialogs';
import { ExistingOrCustomTabs } from '@/ui/tabs';
import { useBrandStore } from '../logic/brand-store';
import { BrandForm } from './BrandForm';
import { MasterBrandChoice } from './MasterBrandChoice';
import { brandCrumbs } from './crumbs';
import { destinations } from '@/lib/destinations';

export function AddBrand() {
  const clean = useFreshEditStore(useBrandStore);
  return (
    <div className="p-6">
      <Breadcrumbs items={brandCrumbs('Agregar Marca', destinations.proveedoresMarcasAgregar.href())} />
      <PageHeader title="Agregar marca" />
      <ExistingOrCustomTabs existingLabel="Buscar marca existente" customLabel="Marca personalizada" existing={<MasterBrandChoice />} custom={(another) => <BrandForm onAnother={another} />} onAnother={clean} />
    </div>
  );
}
