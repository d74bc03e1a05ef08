// The product screens with the printing feature's label dialog: composed
// here, so neither feature imports the other.

import { BarcodeLabelDialog } from '@/features/printing/components/BarcodeLabelDialog';
import { ProductLabelProvider } from '@/features/products/components/product-label';
import { ProductsPage } from '@/features/products/components/ProductsPage';

export function ProductsScreen() {
  return (
    <ProductLabelProvider value={BarcodeLabelDialog}>
      <ProductsPage />
    </ProductLabelProvider>
  );
}
