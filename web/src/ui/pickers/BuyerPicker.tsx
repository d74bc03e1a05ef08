// Client choosers. `BuyerPicker` ("Seleccionar clientes") picks several
// clients and hands them back with "Aplicar" (waiting for the caller's save
// when it answers a promise); `BuyerSelectDialog` ("Seleccionar cliente")
// picks one. Both search by name, address or document, and may be limited to
// retail or wholesale clients.

import { addressText, businessLink, buyerTypeOf, fullName, type Buyer, type BuyerType } from '@/services/people/buyer';
import { useBuyerSearch } from '@/services/people/use-buyer-search';
import { useBuyers } from '@/services/people/use-buyers';
import type { Operator } from '@/services/graphql/query-params';
import { graphqlString } from '@/services/graphql/query-params';
import { PickerReadFailure } from '../alert';
import { Badge } from '../badge';
import { Modal } from '../dialogs';
import { SpinnerBox } from '../feedback';
import { SearchByTypeBox } from '../SearchByTypeBox';
import { SelectionDialog } from './SelectionDialog';
import { SingleChoiceList } from './SingleChoiceList';
import type { Picked } from './selection';

export const buyersLoadFailure = 'Ocurrió un error al traer los clientes! Por favor, intente más tarde.';

/** Clients whose link with the business has this type. */
export function buyerTypeOperators(buyerType?: BuyerType): Operator[] {
  if (!buyerType) return [];
  const condition = `buyerType: {_eq: ${graphqlString(buyerType)}}`;
  return [
    { operator: 'customWhere', fieldName: 'buyer_businesses', variableValue: condition },
    { operator: 'customWhereAggregate', fieldName: 'buyer_businesses', variableValue: condition },
  ];
}

function BuyerLabel({ buyer, showTypeBadge }: { buyer: Buyer; showTypeBadge?: boolean }) {
  const address = buyer.buyers_addresses?.[0];
  return (
    <span className="flex flex-wrap items-center gap-2">
      <span>{fullName(buyer)}</span>
      <span className="text-xs text-slate-500">{address ? `(${addressText({ street: address.street, streetNumber: address.streetNumber, city: address.city })})` : '(Sin dirección)'}</span>
      {showTypeBadge && businessLink(buyer) && <Badge variant={buyerTypeOf(buyer) === 'wholesaler' ? 'info-outline' : 'success-outline'}>{buyerTypeOf(buyer) === 'wholesaler' ? 'Mayorista' : 'Minorista'}</Badge>}
    </span>
  );
}

export type BuyerPickerProps = {
  open: boolean;
  onOpenChange: (open: boolean) => void;
  /** Clients the caller holds already: not offered again. */
  held?: readonly Pick<Buyer, 'id'>[];
  buyerType?: BuyerType;
  showTypeBadge?: boolean;
  /** Answering false (or throwing) keeps the choice for another try. */
  onApply: (buyers: Buyer[]) => void | boolean | Promise<void | boolean>;
};

export function BuyerPicker({ open, onOpenChange, held = [], buyerType, showTypeBadge, onApply }: BuyerPickerProps) {
  const search = useBuyerSearch();
  const list = useBuyers({ operators: [...buyerTypeOperators(buyerType), ...search.operators], extraKey: ['picker', buyerType ?? 'all', ...search.extraKey], enabled: open });
  const heldIds = new Set(held.map((entry) => entry.id));
  const items = list.items.filter((buyer) => !heldIds.has(buyer.id));
  return (
    <SelectionDialog<Buyer>
      open={open}
      onOpenChange={onOpenChange}
      title="Seleccionar clientes"
      placeholder=""
      emptyText="No se encontraron clientes..."
      failureText={buyersLoadFailure}
      items={items}
      idOf={(buyer) => buyer.id}
      labelOf={(buyer) => <BuyerLabel buyer={buyer} showTypeBadge={showTypeBadge} />}
      loading={list.query.isLoading}
      failed={list.query.isError}
      failedRead={list.query}
      search={search}
      searchBox={<SearchByTypeBox search={search} />}
      pagination={list.totalPages > 1 ? list : undefined}
      onApply={(selection: Picked<Buyer>[]) => onApply(selection.map((entry) => entry.item))}
    />
  );
}

export function BuyerSelectDialog({ open, onOpenChange, selectedId, buyerType, onSelect }: { open: boolean; onOpenChange: (open: boolean) => void; selectedId?: string; buyerType?: BuyerType; onSelect: (buyer: Buyer) => void }) {
  const search = useBuyerSearch();
  const typed = search.debouncedValue.trim().length > 0;
  const list = useBuyers({ operators: [...buyerTypeOperators(buyerType), ...search.operators], extraKey: ['select', buyerType ?? 'all', ...search.extraKey], enabled: open && typed, hasPagination: true });
  return (
    <Modal open={open} onOpenChange={onOpenChange} title="Seleccionar cliente">
      <div className="grid w-[min(520px,90vw)] gap-3">
        <SearchByTypeBox search={search} />
        {list.query.isError ? (
          <PickerReadFailure read={list.query} sentence={buyersLoadFailure} />
        ) : !typed && !search.isSearching ? null : search.isSearching || list.query.isLoading ? (
          <SpinnerBox />
        ) : list.items.length === 0 ? (
          <p className="py-4 text-center text-sm text-slate-500">No se encontraron clientes.</p>
        ) : (
          <SingleChoiceList
            items={list.items}
            idOf={(buyer) => buyer.id}
            labelOf={(buyer) => <BuyerLabel buyer={buyer} showTypeBadge />}
            selectedId={selectedId}
            chosenLabel="Cliente seleccionado"
            onSelect={(buyer) => {
              onSelect(buyer);
              onOpenChange(false);
            }}
          />
        )}
      </div>
    </Modal>
  );
}
