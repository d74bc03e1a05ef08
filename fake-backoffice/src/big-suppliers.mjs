// The business as a big supplier selling to other businesses (B2B): its
// status, the four calls of the configuration page, the published products
// of "Arcor Mayorista" and the buyer's side of them (the conflict check, the
// import into the buyer's catalogue, applying or ignoring a price update).
// No demo business starts whitelisted; a test control whitelists one.
//
// This file holds the big-supplier status routes; the buyer's and the
// seller's routes are in big-supplier-buyer-routes.mjs and
// big-supplier-seller-routes.mjs, seed rows in big-suppliers-seed.mjs, rules
// in big-suppliers-rules.mjs.

import { addBuyerRoutes } from './big-supplier-buyer-routes.mjs';
import { addSellerProductRoutes, addSellerRoutes } from './big-supplier-seller-routes.mjs';
import { coreFailure } from './handler-kit.mjs';


const types = new Set(['manufacturer', 'distributor', 'wholesaler']);

export function addBigSupplierRoutes(route, { openRoute, data, readJson, sendJson, pushNotification, workflowDelayMs = 1000 }) {
  const states = () => (data().bigSuppliers ??= {});
  const stateOf = (businessId) => states()[businessId] ?? { isWhitelisted: false };
  const statusOf = (businessId) => {
    const state = stateOf(businessId);
    return {
      isWhitelisted: state.isWhitelisted === true,
      isAlreadyBigSupplier: Boolean(state.supplier),
      bigSupplierId: state.supplier?.id ?? null,
      bigSupplierIsActive: state.supplier?.isActive ?? false,
      bigSupplierType: state.supplier?.type ?? null,
    };
  };
  const base = '/zelv-core/api/v1/big-supplier';

  route('GET', `${base}/whitelist-status`, (ctx, session) => {
    sendJson(ctx.response, 200, statusOf(session.businessId), ctx.cors);
  });

  route('POST', `${base}/convert`, async (ctx, session) => {
    const { type } = await readJson(ctx.request);
    const state = stateOf(session.businessId);
    if (!state.isWhitelisted) return coreFailure(ctx, 403, 'El negocio no está habilitado como gran proveedor', 'ACCESS_DENIED');
    if (!types.has(type)) return coreFailure(ctx, 400, 'Tipo de proveedor inválido', 'INVALID_INPUT');
    if (state.supplier) return coreFailure(ctx, 409, 'El negocio ya es gran proveedor', 'DUPLICATE_ITEM');
    state.supplier = { id: `bs-${session.businessId}`, type, isActive: true };
    sendJson(ctx.response, 201, statusOf(session.businessId), ctx.cors);
  });

  for (const [path, change] of [
    ['deactivate', (supplier) => (supplier.isActive = false)],
    ['activate', (supplier) => (supplier.isActive = true)],
  ]) {
    route('PATCH', `${base}/${path}`, (ctx, session) => {
      const supplier = stateOf(session.businessId).supplier;
      if (!supplier) return coreFailure(ctx, 404, 'El negocio no es gran proveedor', 'NOT_FOUND');
      change(supplier);
      sendJson(ctx.response, 200, statusOf(session.businessId), ctx.cors);
    });
  }

  route('PATCH', `${base}/update-type`, async (ctx, session) => {
    const { type } = await readJson(ctx.request);
    const supplier = stateOf(session.businessId).supplier;
    if (!supplier) return coreFailure(ctx, 404, 'El negocio no es gran proveedor', 'NOT_FOUND');
    if (!types.has(type)) return coreFailure(ctx, 400, 'Tipo de proveedor inválido', 'INVALID_INPUT');
    supplier.type = type;
    sendJson(ctx.response, 200, statusOf(session.businessId), ctx.cors);
  });

  addSellerRoutes(route, { data, readJson, sendJson, base, stateOf });
  addSellerProductRoutes(route, { data, readJson, sendJson, pushNotification, workflowDelayMs, base, stateOf });
  addBuyerRoutes(route, { data, readJson, sendJson, pushNotification, workflowDelayMs, base });

  openRoute('POST', '/__test/big-suppliers/whitelist', async (ctx) => {
    const { businessId } = await readJson(ctx.request);
    states()[businessId] = { ...stateOf(businessId), isWhitelisted: true };
    sendJson(ctx.response, 200, statusOf(businessId), ctx.cors);
  });
}

// --- The buyer's side -------------------------------------------------------------


// --- The seller's side ------------------------------------------------------------

