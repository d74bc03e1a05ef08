// The configuration page's writes: the signed-in user's profile, the
// business data and the overselling switch. `/api/v1/auth/me` and the
// GraphQL business row show the changes.

import { coreFailure } from './handler-kit.mjs';
import { passwordMatches } from './passwords.mjs';

/** The business fields the configuration page edits, on every demo business. */
export function withBusinessConfiguration(rows) {
  return rows.map((row) => ({
    logo: null,
    businessEmail: row.id === 'biz-almacen' ? 'hola@donpepe.com.ar' : null,
    legalName: row.id === 'biz-almacen' ? 'Don Pepe S.R.L.' : null,
    phone: row.id === 'biz-almacen' ? '11 4567-8910' : null,
    address: row.id === 'biz-almacen'
      ? { street: 'Av. Corrientes', streetNumber: '1234', postalCode: '1043', city: 'CABA', state: 'Buenos Aires', country: 'Argentina', uf: '' }
      : null,
    business_configs: [{ allowOverselling: false, hasElectronicBilling: false }],
    // The shops that may invoice: each shop with its AFIP point-of-sale number,
    // the shape the points-of-sale upsert stores.
    pointsOfSale: row.id === 'biz-almacen' ? [{ warehouseId: 'wh-centro', pointOfSaleId: 1 }] : [],
    ...row,
  }));
}

const text = (value) => (typeof value === 'string' ? value.trim() : undefined);

export function addConfigurationRoutes(route, { data, account, readJson, sendJson }) {
  const business = (id) => data().tables.people_business.find((row) => row.id === id);
  const isOwner = (session) =>
    account(session.accountId)?.memberships.some((entry) => entry.businessId === session.businessId && entry.type === 'owner');

  route('PUT', '/zelv-core/api/v1/auth/update/:id', async (ctx, session) => {
    if (ctx.params.id !== session.accountId) return coreFailure(ctx, 403, 'Solo podés editar tu propio perfil', 'ACCESS_DENIED');
    const body = await readJson(ctx.request);
    const entry = account(session.accountId);
    const email = text(body.email)?.toLowerCase();
    if ((body.newPassword !== undefined || (email !== undefined && email !== entry.email)) && !passwordMatches(entry, body.oldPassword)) {
      return coreFailure(ctx, 400, 'La contraseña actual no es correcta', 'INVALID_PASSWORD');
    }
    if (email !== undefined && data().accounts.some((other) => other !== entry && other.email === email)) {
      return coreFailure(ctx, 409, 'El email ya está en uso', 'DUPLICATE_ITEM');
    }
    // The demo accounts keep their shared password, so a changed one is accepted and not stored.
    for (const key of ['name', 'lastName']) if (text(body[key]) !== undefined) entry[key] = text(body[key]);
    if (email !== undefined) entry.email = email;
    if (text(body.avatar)) entry.avatar = text(body.avatar);
    sendJson(ctx.response, 200, { id: entry.id, name: entry.name, lastName: entry.lastName, email: entry.email, avatar: entry.avatar ?? null }, ctx.cors);
  });

  route('PUT', '/zelv-core/api/v1/people/business/update', async (ctx, session) => {
    if (!isOwner(session)) return coreFailure(ctx, 403, 'Solo el dueño puede editar el negocio', 'ACCESS_DENIED');
    const body = await readJson(ctx.request);
    if (!text(body.name)) return coreFailure(ctx, 400, 'El nombre es obligatorio', 'REQUIRED_FIELD');
    const row = business(session.businessId);
    for (const key of ['name', 'logo', 'businessEmail', 'legalName', 'phone']) if (body[key] !== undefined) row[key] = body[key];
    if (body.address && typeof body.address === 'object') row.address = { ...body.address };
    sendJson(ctx.response, 200, row, ctx.cors);
  });

  route('PUT', '/zelv-core/api/v1/people/business/:id/overselling', (ctx, session) => {
    const id = ctx.params.id;
    if (id !== session.businessId || !isOwner(session)) return coreFailure(ctx, 403, 'Solo el dueño puede cambiar el sobre-stock', 'ACCESS_DENIED');
    const config = business(id).business_configs[0];
    config.allowOverselling = !config.allowOverselling;
    sendJson(ctx.response, 200, { allowOverselling: config.allowOverselling }, ctx.cors);
  });
}
