import { fireEvent, render, screen, within } from '@testing-library/react';
import { describe, expect, it, vi } from 'vitest';
import type { BigSupplierProduct, BigSupplierVariant } from '@/services/big-suppliers/big-supplier-products';
import { BigSupplierProductRow } from './BigSupplierProductRow';

const variant = (id: string, fields: Partial<BigSupplierVariant>): BigSupplierVariant => ({
  id,
  baseCost: 900,
  combinationString: id,
  currency: 'ARS',
  isActive: true,
  maxRetailPrice: null,
  minOrderQuantity: 1,
  minRetailPrice: null,
  optionIdsKey: null,
  packSize: null,
  productId: 'p1',
  sku: `SKU-${id}`,
  suggestedRetailPrice: 1500,
  wholesalePrice: 1125.5,
  ...fields,
});

const product = (variants: BigSupplierVariant[]): BigSupplierProduct => ({
  id: 'p1',
  bigSupplierId: 'bs',
  brandId: null,
  categoryId: null,
  createdAt: '2026-01-01T00:00:00',
  hasVariants: true,
  isActive: true,
  linkedProductId: null,
  longDescription: null,
  shortDescription: 'Triple de chocolate',
  sku: 'ALF-3',
  slug: null,
  title: 'Alfajor triple',
  updatedAt: null,
  big_supplier_brand: null,
  big_supplier_category: { id: 'c', name: 'Golosinas', imageUrl: null, isActive: true, parentId: null, path: null, rootId: null, slug: null },
  big_supplier_product_attributes: [],
  big_supplier_product_images: [],
  big_supplier_product_variants: variants,
});

describe('BigSupplierProductRow', () => {
  it('lists its active variants with their minimum and prices, and selects', () => {
    const onSelectedChange = vi.fn();
    render(
      <ul>
        <BigSupplierProductRow
          product={product([variant('Chocolate', { minOrderQuantity: 6 }), variant('NONE', {}), variant('Blanco', { isActive: false })])}
          selected={false}
          onSelectedChange={onSelectedChange}
        />
      </ul>,
    );
    expect(screen.getByText('SKU: ALF-3 · Golosinas · -')).toBeInTheDocument();
    expect(screen.getByText('2 variantes')).toBeInTheDocument();
    fireEvent.click(screen.getByRole('button', { name: /Alfajor triple/ }));
    const lines = screen.getAllByRole('listitem').slice(1);
    expect(lines.map((line) => line.textContent)).toEqual([
      expect.stringMatching(/^ChocolateSKU: SKU-ChocolateMin: 6 un\.Mayorista: \$ 1\.125,50Sugerido: \$ 1\.500,00$/),
      expect.stringMatching(/^Variante únicaSKU: SKU-NONEMayorista/),
    ]);
    fireEvent.click(screen.getByRole('checkbox', { name: 'Seleccionar Alfajor triple' }));
    expect(onSelectedChange).toHaveBeenCalledWith(true);
  });

  it('says so when no variant is active, and shows no count for a single one', () => {
    render(
      <ul>
        <BigSupplierProductRow product={product([variant('Blanco', { isActive: false })])} />
      </ul>,
    );
    expect(screen.queryByText(/variantes$/)).toBeNull();
    expect(screen.queryByRole('checkbox')).toBeNull();
    fireEvent.click(screen.getByRole('button', { name: /Alfajor triple/ }));
    expect(within(screen.getByTestId('big-supplier-product')).getByText('Este producto no tiene variantes activas')).toBeInTheDocument();
  });
});
