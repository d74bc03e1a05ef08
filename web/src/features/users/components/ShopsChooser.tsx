// "Locales": one checkbox per shop of the business, ordered by id. Leaving
// none checked says so at once; the form will not save without one.

import { useState } from 'react';
import { useWarehouses } from '@/services/catalog/catalog-lists';
import { Checkbox } from '@/ui/fields';
import { Skeleton } from '@/ui/feedback';

export const noShopMessage = 'Debe seleccionar al menos un local';

export function ShopsChooser({ selected, onChange }: { selected: string[]; onChange: (ids: string[]) => void }) {
  const { items, query } = useWarehouses({ hasPagination: false, extraKey: ['user-form'] });
  const [emptied, setEmptied] = useState(false);
  if (query.isLoading) return <Skeleton className="h-16 w-full" />;
  if (query.isError) return <p className="text-sm text-red-600">No se pudieron traer los locales. Por favor, intente más tarde.</p>;
  const shops = [...items].sort((a, b) => a.id.localeCompare(b.id));
  const toggle = (id: string, checked: boolean) => {
    const next = checked ? [...selected, id] : selected.filter((held) => held !== id);
    setEmptied(next.length === 0);
    onChange(next);
  };
  return (
    <div className="grid gap-2">
      <div className="flex flex-wrap gap-x-6 gap-y-2">
        {shops.map((shop) => (
          <div key={shop.id} className="flex items-center gap-2">
            <Checkbox id={`shop-${shop.id}`} checked={selected.includes(shop.id)} onCheckedChange={(state) => toggle(shop.id, state === true)} />
            <label htmlFor={`shop-${shop.id}`} className="text-sm text-slate-700 dark:text-slate-300">
              {shop.name}
            </label>
          </div>
        ))}
      </div>
      {emptied && <p className="text-sm text-red-600">{noShopMessage}</p>}
    </div>
  );
}
