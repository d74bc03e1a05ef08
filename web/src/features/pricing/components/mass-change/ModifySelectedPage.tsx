// "/precios/aumento-masivo/modificar-seleccionados": which property of the
// selected prices to change.

import { Navigate, useNavigate } from 'react-router';
import { emptyScheme } from '@/domain/pricing/price';
import { Button } from '@/ui/button';
import { Breadcrumbs, PageHeader } from '@/ui/dialogs';
import type { PropThatChange } from '../../logic/mass-change';
import { withScheme } from '../../logic/mass-scheme';
import { itemCountText } from '../../logic/price-selection';
import { useEditPricesStore } from '../../stores/edit-prices-store';
import { massChangePath } from './MassChangeSelectPage';
import { MassChangeSheet } from './MassChangeSheet';

const cards: { prop: PropThatChange; title: string; subtitle: string; text: string }[] = [
  { prop: 'baseCost', title: 'Modificar costo base', subtitle: 'Actualiza el costo base de los productos', text: 'Ajusta el precio de compra o costo de producción de tus productos.' },
  { prop: 'discountsAndTaxes', title: 'Modificar impuestos y descuentos', subtitle: 'Configura impuestos y descuentos aplicables', text: 'Establece los porcentajes de impuestos y descuentos para tus productos.' },
  { prop: 'profitMargin', title: 'Modificar ganancia minorista', subtitle: 'Ajusta el margen de ganancia para ventas minoristas', text: 'Define el porcentaje de ganancia para las ventas al por menor.' },
  { prop: 'wholesalerProfitMargin', title: 'Modificar ganancia mayorista', subtitle: 'Ajusta el margen de ganancia para ventas mayoristas', text: 'Define el porcentaje de ganancia para las ventas al por mayor.' },
];

export function ModifySelectedPage() {
  const navigate = useNavigate();
  const count = useEditPricesStore((state) => state.oldPrices.length);
  if (count === 0) return <Navigate to={massChangePath} replace />;
  const open = (prop: PropThatChange) => {
    const store = useEditPricesStore.getState();
    // A new scheme replaces the stored ones whole: the prices start from none.
    store.setEditPrices(prop === 'discountsAndTaxes' ? store.oldPrices.map((price) => withScheme(price, emptyScheme())) : store.oldPrices);
    store.setNewValues({ baseCost: '0', profitMargin: '0', wholesalerProfitMargin: '0', appliedDiscounts: [], appliedTaxes: [], appliedExtraDiscounts: [] });
    store.setMoneyOrPercentage('percentage');
    store.setAddOrSubstract(prop === 'discountsAndTaxes' ? 'replace' : 'add');
    store.setPropThatChange(prop);
  };
  return (
    <div className="mx-auto grid max-w-5xl gap-4 p-6">
      <Breadcrumbs items={[{ name: 'Home', path: '/' }, { name: 'Aumento masivo de precios', path: massChangePath }, { name: 'Modificar precios seleccionados', path: `${massChangePath}/modificar-seleccionados` }]} />
      <PageHeader title="Modificar precios seleccionados" subtitle={itemCountText(count, 'seleccionado')} />
      <div className="grid gap-3 sm:grid-cols-2">
        {cards.map((card) => (
          <button key={card.prop} type="button" onClick={() => open(card.prop)} className="grid gap-1 rounded-lg border border-slate-200 bg-white p-5 text-left hover:border-sky-400 dark:border-slate-800 dark:bg-slate-950">
            <span className="text-base font-semibold">{card.title}</span>
            <span className="text-sm font-medium text-slate-700 dark:text-slate-300">{card.subtitle}</span>
            <span className="text-sm text-slate-500">{card.text}</span>
          </button>
        ))}
      </div>
      <div>
        <Button variant="outline" onClick={() => navigate(massChangePath)}>
          Volver a seleccionar productos
        </Button>
      </div>
      <MassChangeSheet />
    </div>
  );
}
