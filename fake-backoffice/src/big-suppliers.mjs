// The business as a big supplier selling to other businesses (B2B): its
// status, the four calls of the configuration page, and the published
// products table. No demo business starts whitelisted; a test control
// whitelists one.

const types = new Set(['manufacturer', 'distributor', 'wholesaler']);

export function addBigSupplierRoutes(route, { data, requireSession, readJson, sendJson }) {
  const fail = (ctx, status, message, errorCode) => sendJson(ctx.response, status, { message, errorCode }, ctx.cors);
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
  const base = '^/zelv-core/api/v1/big-supplier';

  route('GET', new RegExp(`${base}/whitelist-status$`), (ctx) => {
    const session = requireSession(ctx);
    if (session) sendJson(ctx.response, 200, statusOf(session.businessId), ctx.cors);
  });

  route('POST', new RegExp(`${base}/convert$`), async (ctx) => {
    const session = requireSession(ctx);
    if (!session) return;
    const { type } = await readJson(ctx.request);
    const state = stateOf(session.businessId);
    if (!state.isWhitelisted) return fail(ctx, 403, 'El negocio no está habilitado como gran proveedor', 'ACCESS_DENIED');
    if (!types.has(type)) return fail(ctx, 400, 'Tipo de proveedor inválido', 'INVALID_INPUT');
    if (state.supplier) return fail(ctx, 409, 'El negocio ya es gran proveedor', 'DUPLICATE_ITEM');
    state.supplier = { id: `bs-${session.businessId}`, type, isActive: true };
    sendJson(ctx.response, 201, statusOf(session.businessId), ctx.cors);
  });

  for (const [path, change] of [
    ['deactivate', (supplier) => (supplier.isActive = false)],
    ['activate', (supplier) => (supplier.isActive = true)],
  ]) {
    route('PATCH', new RegExp(`${base}/${path}$`), (ctx) => {
      const session = requireSession(ctx);
      if (!session) return;
      const supplier = stateOf(session.businessId).supplier;
      if (!supplier) return fail(ctx, 404, 'El negocio no es gran proveedor', 'NOT_FOUND');
      change(supplier);
      sendJson(ctx.response, 200, statusOf(session.businessId), ctx.cors);
    });
  }

  route('PATCH', new RegExp(`${base}/update-type$`), async (ctx) => {
    const session = requireSession(ctx);
    if (!session) return;
    const { type } = await readJson(ctx.request);
    const supplier = stateOf(session.businessId).supplier;
    if (!supplier) return fail(ctx, 404, 'El negocio no es gran proveedor', 'NOT_FOUND');
    if (!types.has(type)) return fail(ctx, 400, 'Tipo de proveedor inválido', 'INVALID_INPUT');
    supplier.type = type;
    sendJson(ctx.response, 200, statusOf(session.businessId), ctx.cors);
  });

  route('POST', /^\/__test\/big-suppliers\/whitelist$/, async (ctx) => {
    const { businessId } = await readJson(ctx.request);
    states()[businessId] = { ...stateOf(businessId), isWhitelisted: true };
    sendJson(ctx.response, 200, statusOf(businessId), ctx.cors);
  });
}
