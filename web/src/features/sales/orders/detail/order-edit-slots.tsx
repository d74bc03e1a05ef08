// The places in an order's detail where its edits mount: the detail decides
// when each shows (see `orderActions`), the edit dialogs fill them in.

import type { ComponentType } from 'react';
import type { SalesOrder, SalesOrderItem, SalesOrderLooseItem } from '@/services/sales/sales-order';
import { AddProduct } from '../../edits/components/AddProduct';
import { CountedLineEdit } from '../../edits/components/CountedLineEdit';
import { DiscountEdit } from '../../edits/components/DiscountEdit';
import { ListEdit } from '../../edits/components/ListEdit';
import { LooseLineEdit } from '../../edits/components/LooseLineEdit';
import { RemoveLine } from '../../edits/components/RemoveLine';
import { ShippingInfoEdit } from '../../edits/components/ShippingInfoEdit';
import { ShippingStatusEdit } from '../../edits/components/ShippingStatusEdit';

export type OrderSlotProps = { order: SalesOrder };

export type OrderEditSlots = {
  /** Beside "Lista aplicada" in the price summary. */
  ListEdit: ComponentType<OrderSlotProps>;
  /** Beside "Descuento general:" in the price summary. */
  DiscountEdit: ComponentType<OrderSlotProps>;
  /** The "Agregar producto" button of the lines' header; always shown, enabled while lines can change. */
  AddProduct: ComponentType<OrderSlotProps & { enabled: boolean }>;
  /** The "Acciones" cell of a counted line while lines can change. */
  CountedLineActions: ComponentType<OrderSlotProps & { line: SalesOrderItem }>;
  /** The "Acciones" cell of a loose line while lines can change. */
  LooseLineActions: ComponentType<OrderSlotProps & { line: SalesOrderLooseItem }>;
  /** Beside the delivery status badge. */
  ShippingStatusEdit: ComponentType<OrderSlotProps>;
  /** Beside the delivery method and address. */
  ShippingInfoEdit: ComponentType<OrderSlotProps>;
};

function CountedLineActions({ order, line }: OrderSlotProps & { line: SalesOrderItem }) {
  return (
    <span className="flex items-center gap-1">
      <CountedLineEdit order={order} line={line} />
      <RemoveLine order={order} lineId={line.id} title={line.rel_product?.title ?? 'Producto'} counted />
    </span>
  );
}

function LooseLineActions({ order, line }: OrderSlotProps & { line: SalesOrderLooseItem }) {
  return (
    <span className="flex items-center gap-1">
      <LooseLineEdit order={order} line={line} />
      <RemoveLine order={order} lineId={line.id} title={line.rel_loose?.product?.title ?? 'Producto suelto'} counted={false} />
    </span>
  );
}

export const orderEditSlots: OrderEditSlots = {
  ListEdit,
  DiscountEdit,
  AddProduct,
  CountedLineActions,
  LooseLineActions,
  ShippingStatusEdit,
  ShippingInfoEdit,
};
