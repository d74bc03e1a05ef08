// Price writes that the back office finishes later: one variant's prices
// (PUT modify-prices), a mass change (POST price-bulk) and a price CSV
// (POST upload-csv). Each answers {workflowId, bulkId} at once and, shortly
// after, applies the rows and pushes "pricing.csv.processed" carrying both ids
// to the user who sent it. A test can hold the events (and release them), or
// ask the next ones to end "partial" or "failed". Also the price templates.

import { randomUUID } from 'node:crypto';
import { coreFailure, notFound } from './handler-kit.mjs';
import { priceFigures, readMoney } from './price-chain.mjs';

const eventType = 'pricing.csv.processed';
const eventDelayMs = 400;

/** Two demo templates: a plain IVA scheme and a distributor's bonus with an extra. */
export function seedPriceTemplates(tables, at) {
  const entry = (id, fields) => ({ id, isExtra: false, extraId: null, ...fields });
  tables.pricing_price_templates = [
    {
      id: 'tpl-iva',
      businessId: 'biz-almacen',
      name: 'Con IVA 21',
      baseCost: '1.000,00',
      appliedDiscounts: [],
      appliedTaxes: [entry('tpl-iva-t1', { type: 'tax', name: 'IVA', percentage: 21, withTaxes: false, group: 1 })],
      appliedExtraDiscounts: [],
      profitMargin: 30,
      wholesalerProfitMargin: 10,
      cratedBy: 'usr-owner',
      createdAt: at(4),
      updatedAt: at(4),
    },
    {
      id: 'tpl-distribuidora',
      businessId: 'biz-almacen',
      name: 'Distribuidora con bonificación',
      baseCost: '1.234,56',
      appliedDiscounts: [entry('tpl-d-d1', { type: 'discount', name: 'Bonificación', percentage: 12.5, withTaxes: false, group: 1 })],
      appliedTaxes: [entry('tpl-d-t1', { type: 'tax', name: 'IVA', percentage: 21, withTaxes: false, group: 2 })],
      appliedExtraDiscounts: [
        { id: 'tpl-d-x1', type: 'discount', name: 'Pronto pago', percentage: 5, withTaxes: false, group: 3, isExtra: true, baseCost: '1.234,56', baseGroup: 0, taxes: [{ id: 'tpl-d-x1-t', percentage: 21, name: 'IVA' }] },
      ],
      profitMargin: 30,
      wholesalerProfitMargin: 10,
      cratedBy: 'usr-owner',
      createdAt: at(5),
      updatedAt: at(5),
    },
  ];
}

const list = (value) => (Array.isArray(value) ? value : []);

export function addPriceChangeRoutes(route, { openRoute, data, tables, core, guarded, readJson, sendJson, pushNotification, invalid, text, own }) {
  const state = () => (data().priceJobs ??= { mode: 'completed', held: [] });

  /** The rows as the page sends them, checked against the business's own prices. */
  function checkedRows(value, session) {
    if (!Array.isArray(value) || value.length === 0) throw invalid('prices must be a non-empty list');
    return value.map((row) => {
      const stored = tables().pricing_prices.find((price) => price.id === row?.id && price.businessId === session.businessId);
      if (!stored) throw invalid(`unknown price ${row?.id}`);
      const baseCost = readMoney(row.baseCost);
      if (!Number.isFinite(baseCost) || baseCost < 0) throw invalid('baseCost must be an amount of 0 or more');
      for (const margin of ['profitMargin', 'wholesalerProfitMargin']) {
        if (row[margin] !== undefined && row[margin] !== null && !Number.isFinite(Number(String(row[margin]).replace(',', '.')))) throw invalid(`${margin} must be a number`);
      }
      return { stored, row, baseCost };
    });
  }

  function apply({ stored, row, baseCost }, session) {
    const scheme = {
      baseCost,
      appliedDiscounts: list(row.appliedDiscounts ?? stored.appliedDiscounts),
      appliedTaxes: list(row.appliedTaxes ?? stored.appliedTaxes),
      appliedExtraDiscounts: list(row.appliedExtraDiscounts ?? stored.appliedExtraDiscounts),
      profitMargin: Number(String(row.profitMargin ?? stored.profitMargin).replace(',', '.')),
      wholesalerProfitMargin: Number(String(row.wholesalerProfitMargin ?? stored.wholesalerProfitMargin ?? 0).replace(',', '.')),
    };
    Object.assign(stored, scheme, priceFigures(scheme), { updatedAt: new Date().toISOString(), updatedBy: row.updatedBy ?? session.accountId });
  }

  function finish(job) {
    const { rows, session, ids, mode } = job;
    const applied = mode === 'failed' ? [] : mode === 'partial' ? rows.slice(0, Math.ceil(rows.length / 2)) : rows;
    for (const row of applied) apply(row, session);
    pushNotification({
      userId: session.accountId,
      businessId: session.businessId,
      type: eventType,
      title: mode === 'failed' ? 'Error al actualizar precios' : 'Precios actualizados',
      level: mode === 'failed' ? 'error' : 'info',
      payload: { ...ids, status: mode, successCount: applied.length, failedCount: rows.length - applied.length, totalPrices: rows.length },
    });
  }

  function startJob(session, rows) {
    const ids = { workflowId: `wf-${randomUUID()}`, bulkId: `bulk-${randomUUID()}` };
    const jobs = state();
    const job = { rows, session: { accountId: session.accountId, businessId: session.businessId }, ids, mode: jobs.mode };
    if (jobs.mode === 'hold') jobs.held.push({ ...job, mode: 'completed' });
    else setTimeout(() => finish(job), eventDelayMs).unref?.();
    return ids;
  }

  route('PUT', core('modify-prices'), guarded(async (ctx, session) => {
    const body = await readJson(ctx.request);
    sendJson(ctx.response, 200, { data: startJob(session, checkedRows(body.prices, session)) }, ctx.cors);
  }));

  const bulkTypes = new Set(['baseCost', 'discountsAndTaxes', 'profitMargin']);
  const bulkOperations = new Set(['add', 'reduce', 'replace']);
  route('POST', core('price-bulk'), guarded(async (ctx, session) => {
    const body = await readJson(ctx.request);
    if (!bulkTypes.has(body.type)) throw invalid('type must be baseCost, discountsAndTaxes or profitMargin');
    if (!bulkOperations.has(body.subType)) throw invalid('subType must be add, reduce or replace');
    sendJson(ctx.response, 201, { data: startJob(session, checkedRows(body.prices, session)) }, ctx.cors);
  }));

  route('POST', core('upload-csv'), guarded(async (ctx, session) => {
    const type = String(ctx.request.headers['content-type'] ?? '');
    const body = String(ctx.request.bufferedBody ?? '');
    if (!type.startsWith('multipart/form-data') || !/name="file"/.test(body)) throw invalid('a multipart form with the field "file" is required');
    // The columns are the back office's; the fake applies nothing, it only confirms.
    sendJson(ctx.response, 201, { data: startJob(session, []) }, ctx.cors);
  }));

  // Price templates.
  route('POST', core('price-template'), guarded(async (ctx, session) => {
    const body = await readJson(ctx.request);
    const baseCost = readMoney(body.baseCost);
    if (!Number.isFinite(baseCost) || baseCost < 0) throw invalid('baseCost must be an amount');
    const template = {
      id: `tpl-${randomUUID()}`,
      businessId: session.businessId,
      name: text(body.name, 'name'),
      baseCost: body.baseCost,
      appliedDiscounts: list(body.appliedDiscounts),
      appliedTaxes: list(body.appliedTaxes),
      appliedExtraDiscounts: list(body.appliedExtraDiscounts),
      profitMargin: Number(body.profitMargin) || 0,
      wholesalerProfitMargin: Number(body.wholesalerProfitMargin) || 0,
      cratedBy: session.accountId,
      createdAt: new Date().toISOString(),
      updatedAt: new Date().toISOString(),
    };
    tables().pricing_price_templates.push(template);
    sendJson(ctx.response, 201, { data: { id: template.id } }, ctx.cors);
  }));
  route('DELETE', core('price-template/:id'), guarded(async (ctx, session) => {
    const template = own('pricing_price_templates', ctx.params.id, session);
    if (!template) return notFound(ctx, 'NOT_FOUND');
    tables().pricing_price_templates = tables().pricing_price_templates.filter((row) => row !== template);
    sendJson(ctx.response, 200, { data: { id: template.id } }, ctx.cors);
  }));

  // Test controls: how the next jobs end, and the release of held ones.
  openRoute('POST', '/__test/price-jobs', async (ctx) => {
    const { mode } = await readJson(ctx.request);
    if (!['completed', 'partial', 'failed', 'hold'].includes(mode)) return coreFailure(ctx, 400, 'mode must be completed, partial, failed or hold');
    state().mode = mode;
    sendJson(ctx.response, 204, undefined, ctx.cors);
  });
  openRoute('POST', '/__test/price-jobs/release', (ctx) => {
    const jobs = state();
    const held = jobs.held.splice(0);
    for (const job of held) finish(job);
    sendJson(ctx.response, 200, { released: held.length }, ctx.cors);
  });
}
