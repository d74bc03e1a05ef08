// The card's label printing comes from the printing feature; the screen
// that composes both hands it in here, so neither feature imports the other.

import { createContext, useContext, type ComponentType } from 'react';

export type ProductLabelProps = { code: string; productName?: string; variant?: string; sku?: string; price?: number | null };

const ProductLabelContext = createContext<ComponentType<ProductLabelProps> | null>(null);

export const ProductLabelProvider = ProductLabelContext.Provider;

export function ProductLabelButton(props: ProductLabelProps) {
  const Label = useContext(ProductLabelContext);
  return Label ? <Label {...props} /> : null;
}
