// The return page writes its texts without accents, the sale cards included.

import type { SaleCardTexts } from '@/features/sales/cards/sale-card-texts';

export const replacementCardTexts: Partial<SaleCardTexts> = {
  moreOptions: 'Ver mas opciones...',
  noStock: 'Atencion: No hay stock del producto.',
  lastUnits: 'Atencion: Con esta cantidad, te quedaras sin stock del producto.',
  negativeStock: 'Atencion: Con esta cantidad, el stock del producto quedara en negativo.',
  looseNoStockBefore: 'Este producto suelto no tiene stock disponible. Para agregar stock, dirigete a',
};

export const replacementSearchTexts = {
  placeholder: 'Nombre del producto...',
  start: 'Empieza a escribir el nombre de un producto para agregarlo...',
  none: 'No se encontraron productos...',
};

export const replacementAddedToast = { title: 'Producto agregado', description: 'El producto se agrego correctamente', duration: 3000 } as const;
