// Stock for the sale cards in a test's fake back office: the demo milk in
// "Local Centro" from its supplier, so a product search has something to sell.

export function stockMilk(backOffice, availableStock = 40) {
  const variant = backOffice.data.tables.catalog_products_variants.find((row) => row.id === 'prd-leche-v1');
  variant.rel_inventories = [
    {
      id: 'inv-prd-leche',
      warehouseId: 'wh-centro',
      variantId: variant.id,
      productId: 'prd-leche',
      availableStock,
      isActive: true,
      inventory_suppliers: [{ id: 'is-leche', supplierId: 'sup-distrinorte', priority: 1, availableStock, isActive: true, rel_supplier: { id: 'sup-distrinorte', name: 'Distribuidora Norte' } }],
    },
  ];
}
