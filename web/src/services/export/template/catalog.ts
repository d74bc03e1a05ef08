// The catalog a template lists: the business's brands, suppliers and
// categories (as breadcrumbs), or a sample when the real one cannot be read.

export interface TemplateCatalog {
  brands: { id?: string; name?: string | null }[];
  suppliers: { id?: string; email?: string | null; name?: string | null }[];
  categories: { id?: string; breadcrumb: string; slugPath?: string }[];
}

export interface CategoryRecord {
  categoryId?: string;
  name?: string | null;
  path?: string | null;
}

const byBreadcrumb = (a: { breadcrumb: string }, b: { breadcrumb: string }) =>
  a.breadcrumb.localeCompare(b.breadcrumb, 'es');

export interface CategoryBreadcrumb {
  id: string | undefined;
  breadcrumb: string;
  slugPath: string;
}

const pathPieces = (path: string) => path.split('/').filter((piece) => piece !== '');

/**
 * Each category with its names from the root down ("Mascotas > Perros"). A
 * category whose ancestor path has no category, or whose names hold the level
 * separator ">", is left out: the reader would split it wrongly.
 */
export function categoryBreadcrumbs(records: readonly CategoryRecord[]): CategoryBreadcrumb[] {
  // Paths are compared without their outer "/": the back office may store
  // "/almacen/lacteos" or "almacen/lacteos".
  const nameByPath = new Map<string, string>();
  for (const record of records) {
    if (record.path && record.name) nameByPath.set(pathPieces(record.path).join('/'), record.name);
  }
  const items: CategoryBreadcrumb[] = [];
  for (const record of records) {
    if (!record.path || !record.name) continue;
    const pieces = pathPieces(record.path);
    if (pieces.length === 0) continue;
    const names: string[] = [];
    let complete = true;
    for (let depth = 1; depth <= pieces.length; depth++) {
      const name = nameByPath.get(pieces.slice(0, depth).join('/'));
      if (!name || name.includes('>')) {
        complete = false;
        break;
      }
      names.push(name);
    }
    if (complete) items.push({ id: record.categoryId, breadcrumb: names.join(' > '), slugPath: record.path });
  }
  return items.sort(byBreadcrumb);
}

export const sampleTemplateCatalog: TemplateCatalog = {
  brands: ['Royal Canin', 'Pedigree', 'Purina', 'Hills', 'Eukanuba', 'Stanley', 'Bosch', 'Black & Decker'].map(
    (name, index) => ({ id: `sample-brand-${index + 1}`, name }),
  ),
  suppliers: [
    { email: 'ventas@distribuidoracentral.example', name: 'Distribuidora Central SA' },
    { email: 'pedidos@petworld.example', name: 'Pet World SRL' },
    { email: 'contacto@ferreteriadelnorte.example', name: 'Ferretería del Norte' },
    { email: 'orders@bigsupplier.example', name: 'Big Supplier' },
    { email: 'ventas@toolsfactory.example', name: 'Tools Factory' },
  ].map((supplier, index) => ({ id: `sample-supplier-${index + 1}`, ...supplier })),
  categories: [
    'Mascotas',
    'Mascotas > Perros',
    'Mascotas > Perros > Cachorros',
    'Mascotas > Perros > Adultos',
    'Mascotas > Gatos',
    'Herramientas',
    'Herramientas > Manuales',
    'Herramientas > Manuales > Martillos',
    'Herramientas > Eléctricas',
  ]
    .map((breadcrumb, index) => ({ id: `sample-category-${index + 1}`, breadcrumb }))
    .sort(byBreadcrumb),
};
