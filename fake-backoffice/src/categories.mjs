// The business's category tree: the GraphQL table catalog_categories and the
// core service's create, edit and delete. A delete takes the JSON array of
// every id to remove (the node and its descendants), so one call removes a
// whole subtree.

import { randomUUID } from 'node:crypto';
import { coreFailure } from './handler-kit.mjs';

export const slugOf = (name) =>
  String(name)
    .normalize('NFD')
    .replace(/[\u0300-\u036f]/g, '')
    .toLowerCase()
    .replace(/[^a-z0-9]+/g, '-')
    .replace(/^-|-$/g, '');

function category(id, businessId, name, parentId, at, fields = {}) {
  return {
    id,
    businessId,
    name,
    parentId,
    rootId: null,
    slug: slugOf(name),
    path: slugOf(name),
    imageUrl: null,
    isActive: true,
    isEcommerceActive: false,
    hasDeal: false,
    mdId: null,
    deleted: false,
    deletedAt: null,
    createdAt: at,
    updatedAt: at,
    ...fields,
  };
}

/** Demo tree: "Almacén" with two children (one with a child of its own), "Bebidas", one deleted row. */
export function seedCategories(B1, B2, at) {
  return [
    category('cat-almacen', B1, 'Almacén', null, at(1), { isEcommerceActive: true }),
    category('cat-lacteos', B1, 'Lácteos', 'cat-almacen', at(1), { path: 'almacen/lacteos' }),
    category('cat-golosinas', B1, 'Golosinas', 'cat-almacen', at(2), { path: 'almacen/golosinas' }),
    category('cat-alfajores', B1, 'Alfajores', 'cat-golosinas', at(3), { rootId: 'cat-almacen', path: 'almacen/golosinas/alfajores' }),
    category('cat-bebidas', B1, 'Bebidas', null, at(2), { isEcommerceActive: true }),
    category('cat-limpieza', B1, 'Limpieza', null, at(4), { deleted: true, deletedAt: at(5) }),
    category('cat-herramientas', B2, 'Herramientas', null, at(2)),
  ];
}

export function addCategoryRoutes(route, { data, readJson, sendJson }) {
  const rows = () => data().tables.catalog_categories;
  const own = (session, id) => rows().find((row) => row.id === id && row.businessId === session.businessId && !row.deleted);
  const named = (body) => typeof body.name === 'string' && body.name.trim() !== '';
  const pathOf = (parent, name) => (parent ? `${parent.path}/${slugOf(name)}` : slugOf(name));

  route('POST', '/zelv-core/api/v1/catalog/categories', async (ctx, session) => {
    const body = await readJson(ctx.request);
    if (!named(body)) return coreFailure(ctx, 400, 'name is required', 'REQUIRED_FIELD');
    const parent = body.parentId ? own(session, body.parentId) : null;
    if (body.parentId && !parent) return coreFailure(ctx, 404, 'Parent category not found', 'CATEGORY_NOT_FOUND');
    const now = new Date().toISOString();
    const row = category(`cat-${randomUUID()}`, session.businessId, body.name.trim(), parent?.id ?? null, now, {
      rootId: body.rootId ?? null,
      path: pathOf(parent, body.name),
      imageUrl: typeof body.imageUrl === 'string' ? body.imageUrl : null,
      isActive: body.isActive !== false,
      isEcommerceActive: body.isEcommerceActive === true,
      hasDeal: body.hasDeal === true,
    });
    rows().push(row);
    sendJson(ctx.response, 201, row, ctx.cors);
  });

  route('PUT', '/zelv-core/api/v1/catalog/categories/:id', async (ctx, session) => {
    const row = own(session, ctx.params.id);
    if (!row) return coreFailure(ctx, 404, 'Category not found', 'CATEGORY_NOT_FOUND');
    const body = await readJson(ctx.request);
    if (!named(body)) return coreFailure(ctx, 400, 'name is required', 'REQUIRED_FIELD');
    Object.assign(row, {
      name: body.name.trim(),
      isActive: body.isActive !== false,
      isEcommerceActive: body.isEcommerceActive === true,
      ...(typeof body.imageUrl === 'string' ? { imageUrl: body.imageUrl } : {}),
      updatedAt: new Date().toISOString(),
    });
    sendJson(ctx.response, 200, row, ctx.cors);
  });

  route('DELETE', '/zelv-core/api/v1/catalog/categories/:id', async (ctx, session) => {
    const id = ctx.params.id;
    const ids = await readJson(ctx.request);
    if (!Array.isArray(ids) || !ids.includes(id)) return coreFailure(ctx, 400, 'The body must be the array of ids to delete, holding the category', 'INVALID_INPUT');
    const found = ids.map((entry) => own(session, entry));
    if (found.some((row) => !row)) return coreFailure(ctx, 404, 'Category not found', 'CATEGORY_NOT_FOUND');
    const now = new Date().toISOString();
    for (const row of found) Object.assign(row, { deleted: true, deletedAt: now, updatedAt: now });
    sendJson(ctx.response, 200, { deleted: ids }, ctx.cors);
  });
}
