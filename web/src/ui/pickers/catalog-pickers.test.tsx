import { screen } from '@testing-library/react';
import { renderInShell } from '@/test/layout-test-support';
import { invokeCommand } from '@/platform/invoke-command';
import { emptyProductFilters } from '@/services/catalog/product-filters';
import { VariantPicker } from './catalog-pickers';

vi.mock('@/platform/invoke-command', () => ({ invokeCommand: vi.fn() }));

const yogurt = { id: 'prd-yogur-v1', combination: 'Frutilla', isActive: true, createdAt: '2026-01-01', product: { id: 'prd-yogur', title: 'Yogur bebible' } };
type Asked = { params: { operators: { operator: string; fieldName?: string; variableValue?: unknown }[] } };
const askedOperators = () => vi.mocked(invokeCommand).mock.calls.map(([, args]) => (args as Asked).params.operators);

beforeEach(() => {
  vi.clearAllMocks();
  vi.mocked(invokeCommand).mockResolvedValue({ data: { catalog_products_variants: [yogurt], catalog_products_variants_aggregate: { aggregate: { count: 1 } } } });
});

describe('variant picker', () => {
  it('with a running offer asked for, lists at once only variants whose offer is on and not deleted', async () => {
    renderInShell(<VariantPicker open onOpenChange={() => {}} onApply={() => {}} held={[]} filters={emptyProductFilters} withActiveOffer />);
    expect(await screen.findByText('Yogur bebible - Frutilla')).toBeTruthy();
    const offerConditions = askedOperators()[0].filter((entry) => entry.fieldName === 'offers_variants');
    expect(offerConditions.map((entry) => [entry.operator, entry.variableValue])).toEqual([
      ['customWhere', 'offer: {isActive: {_eq: true}, deleted: {_eq: false}}'],
      ['customWhereAggregate', 'offer: {isActive: {_eq: true}, deleted: {_eq: false}}'],
    ]);
  });

  it('without it, waits for a search or a filter and asks nothing about offers', async () => {
    renderInShell(<VariantPicker open onOpenChange={() => {}} onApply={() => {}} held={[]} filters={emptyProductFilters} />);
    await new Promise((resolve) => setTimeout(resolve, 50));
    expect(screen.queryByText('Yogur bebible - Frutilla')).toBeNull();
    expect(askedOperators().flat().some((entry) => entry.fieldName === 'offers_variants')).toBe(false);
  });
});
