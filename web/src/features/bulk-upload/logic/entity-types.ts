// What the import creates before the products, and what the user tells about
// a supplier to create: shared by the pending lists, the build and the import.

/** The brands, category breadcrumbs and supplier e-mails the catalogue does not have yet. */
export type PendingEntities = { brands: string[]; categoryBreadcrumbs: string[]; supplierEmails: string[] };

/** What an import created, kept with the draft so a retry never creates it again. */
export type CreatedEntities = {
  brands: { name: string; id: string }[];
  suppliers: { email: string; id: string; name: string }[];
  categories: { breadcrumb: string; categoryId: string; rootId: string; parentId: string }[];
};

/** A pending supplier's name, phone and CUIT, as typed in "Pendientes" or read from the suppliers sheet. */
export type SupplierData = { name?: string; phone?: string; taxId?: string };
