// A business's AFIP points of sale as the back office keeps them: the shop
// and its point-of-sale number. Every read asks for this one shape, so the
// set-up shows the saved numbers and the sales screens gate invoicing on the
// same records.

export type PointOfSale = { warehouseId: string; pointOfSaleId: number };

/** A record as read: a number the back office has not set yet reads null. */
export type PointOfSaleRecord = { warehouseId: string; pointOfSaleId?: number | null };

export const pointsOfSaleSelection = 'pointsOfSale { warehouseId pointOfSaleId }';
