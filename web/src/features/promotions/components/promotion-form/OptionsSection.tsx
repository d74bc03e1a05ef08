// Whom and what a promotion applies to: a coupon's clients (all or the chosen
// ones) and the products (all or the chosen ones; none for a cart discount).

import { useState } from 'react';
import { isCartKind } from '@/domain/promotions/promotion';
import { variantLabel } from '@/services/catalog/catalog-text';
import { emptyProductFilters } from '@/services/catalog/product-filters';
import { fullName } from '@/services/people/buyer';
import type { PromotionKindName } from '@/services/promotions/promotion-reads';
import { BuyerPicker } from '@/ui/pickers/BuyerPicker';
import { VariantPicker } from '@/ui/pickers/catalog-pickers';
import type { PromotionFormValues } from '../../logic/promotion-form';
import { promotionFormTexts } from '../../logic/promotion-form-texts';
import { AllOrChosen } from './AllOrChosen';
import { FormBlock } from './FormBlock';

export function OptionsSection({ kind, values, set }: { kind: PromotionKindName; values: PromotionFormValues; set: (patch: Partial<PromotionFormValues>) => void }) {
  const texts = promotionFormTexts[kind];
  const [picking, setPicking] = useState<'buyers' | 'products' | null>(null);
  const cart = values.discountType !== '-1' && isCartKind(values.discountType);
  return (
    <>
      <FormBlock title={texts.options} help={texts.help.options}>
        {kind === 'coupon' && (
          <AllOrChosen
            group="Clientes del cupón"
            all={values.isAllBuyer}
            onAll={(isAllBuyer) => set({ isAllBuyer })}
            texts={{ all: 'Todos los clientes', some: 'Clientes específicos', chosen: 'Clientes seleccionados:', none: 'No hay clientes seleccionados', pick: 'Seleccionar clientes' }}
            items={values.applyingBuyers.map((buyer) => ({ id: buyer.id, label: buyer.name }))}
            onRemove={(gone) => set({ applyingBuyers: values.applyingBuyers.filter((buyer) => buyer.id !== gone) })}
            onPick={() => setPicking('buyers')}
          />
        )}
        <p className="text-sm font-semibold">Seleccionar productos</p>
        {cart ? (
          <p className="text-sm text-slate-600 dark:text-slate-400">{texts.cartNote}</p>
        ) : (
          <AllOrChosen
            group="Productos"
            all={values.isAllVariants}
            onAll={(isAllVariants) => set({ isAllVariants })}
            texts={{ all: 'Todos los productos', some: 'Productos específicos', chosen: 'Productos seleccionados:', none: 'No hay productos seleccionados', pick: values.products.length === 0 ? 'Agregar productos' : 'Agregar otro producto' }}
            items={values.products.map((product) => ({ id: product.variantId, label: product.label }))}
            onRemove={(gone) => set({ products: values.products.filter((product) => product.variantId !== gone) })}
            onPick={() => setPicking('products')}
          />
        )}
      </FormBlock>
      {kind === 'coupon' && (
        <BuyerPicker
          open={picking === 'buyers'}
          onOpenChange={(open) => setPicking(open ? 'buyers' : null)}
          held={values.applyingBuyers}
          onApply={(buyers) => {
            set({ applyingBuyers: [...values.applyingBuyers, ...buyers.map((buyer) => ({ id: buyer.id, name: fullName(buyer) }))] });
            setPicking(null);
          }}
        />
      )}
      <VariantPicker
        open={picking === 'products'}
        onOpenChange={(open) => setPicking(open ? 'products' : null)}
        filters={emptyProductFilters}
        onApply={(picked) => {
          const held = new Set(values.products.map((product) => product.variantId));
          const fresh = picked.map(({ item }) => ({ variantId: item.id, label: `${item.product.title} (${variantLabel(item.combination)})` })).filter((entry) => !held.has(entry.variantId));
          set({ products: [...values.products, ...fresh] });
          setPicking(null);
        }}
      />
    </>
  );
}
