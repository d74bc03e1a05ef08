// Price templates: saved cost schemes ("pricing_price_templates"), created
// and deleted whole on the core service.

import type { ExtraDiscountEntry, PricedScheme } from '@/domain/pricing/price';
import { queryKeys } from '@/lib/query-keys';
import { coreApiClient, unlessFailure } from '../core-api-client';
import type { ListArgs } from '../catalog/catalog-lists';
import { useGraphqlList } from '../graphql/use-graphql-list';
import { shapedSelection } from '../graphql/read-selection';

export type PriceTemplateRecord = PricedScheme & {
  id: string;
  businessId?: string;
  name: string;
  /** So spelled in the service's schema. */
  cratedBy?: string | null;
  createdAt?: string;
  updatedAt?: string;
};

export const priceTemplateFields = [
  'id', 'businessId', 'name', 'baseCost', 'appliedDiscounts', 'appliedTaxes', 'appliedExtraDiscounts',
  'profitMargin', 'wholesalerProfitMargin', 'cratedBy', 'createdAt', 'updatedAt',
];

const newestFirst = { operator: 'order_by', fieldName: 'createdAt', value: 'desc' } as const;

// The scheme's lists are JSON values: one that came as anything but a list is none.
const priceTemplatesSelection = shapedSelection('getTemplates', priceTemplateFields, {
  required: ['id', 'name'],
  lists: { appliedDiscounts: null, appliedTaxes: null, appliedExtraDiscounts: null },
});

export function usePriceTemplates({ operators = [], enabled, extraKey, hasPagination = true }: ListArgs = {}) {
  return useGraphqlList<PriceTemplateRecord>({
    queryKey: queryKeys.templates, queryName: 'getTemplates', tableName: 'pricing_price_templates', fields: priceTemplatesSelection,
    operators: [...operators, newestFirst], hasBusiness: true, hasPagination, enabled, extraKey,
  });
}

export type PriceTemplateBody = {
  name: string;
  /** "0", else "1.234,50". */
  baseCost: string;
  appliedDiscounts: PricedScheme['appliedDiscounts'];
  appliedExtraDiscounts: ExtraDiscountEntry[];
  appliedTaxes: PricedScheme['appliedTaxes'];
  profitMargin: number;
  wholesalerProfitMargin: number;
};

const templatePath = (id?: string) => (id ? `/pricing/price-template/${encodeURIComponent(id)}` : '/pricing/price-template');

export async function createPriceTemplate(body: PriceTemplateBody): Promise<unknown> {
  return unlessFailure((await coreApiClient.post(templatePath(), body)).data);
}

export async function deletePriceTemplate(id: string): Promise<unknown> {
  return unlessFailure((await coreApiClient.delete(templatePath(id))).data);
}
