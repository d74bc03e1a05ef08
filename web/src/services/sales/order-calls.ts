// The core service's writes on stored orders and on electronic invoicing. Ids
// are encoded into paths; a 2xx answer that says isFailure is a failure.

import { coreApiClient, corePaths, unlessFailure } from '../core-api-client';
import type { PointOfSale } from './points-of-sale';

const id = (value: string) => encodeURIComponent(value);

export const orderPaths = {
  cancel: (orderId: string) => `${corePaths.orders}/${id(orderId)}/cancel`,
  return: (orderId: string) => `${corePaths.orders}/${id(orderId)}/return`,
  enableInvoice: (businessId: string) => `/people/business/${id(businessId)}/enable-invoice`,
  pointsOfSale: (businessId: string) => `/people/business/${id(businessId)}/upsert-points-of-sale`,
  processInvoices: '/invoices/process-invoices',
};

async function send(method: 'post' | 'put', path: string, body?: unknown): Promise<unknown> {
  const answer = await coreApiClient[method](path, body);
  return unlessFailure(answer.data);
}

export const cancelOrder = (orderId: string) => send('put', orderPaths.cancel(orderId));
export const returnOrder = (orderId: string, body: unknown) => send('post', orderPaths.return(orderId), body);

export type InvoiceAddress = { street: string; streetNumber: string; postalCode: string; city: string; state: string; country: string; uf?: string };

/** The fiscal key travels only here, in the body; nothing keeps it after the call. */
export type EnableInvoiceBody = { taxId: string; password: string; taxCondition: string; address: InvoiceAddress & { uf: string } };
export const enableInvoice = (businessId: string, body: EnableInvoiceBody) => send('post', orderPaths.enableInvoice(businessId), body);

export const upsertPointsOfSale = (businessId: string, pointsOfSales: PointOfSale[]) => send('put', orderPaths.pointsOfSale(businessId), { pointsOfSales });

export type InvoiceBuyerTaxInfo = {
  fullName: string;
  invoiceType: number | string;
  taxCondition: string;
  identificationType: string;
  identificationNumber: string;
  address: Omit<InvoiceAddress, 'uf'>;
};
export type InvoiceOrder = { orderId: string; buyerTaxInfo: InvoiceBuyerTaxInfo };
export const processInvoices = (orders: InvoiceOrder[]) => send('post', orderPaths.processInvoices, { orders });
