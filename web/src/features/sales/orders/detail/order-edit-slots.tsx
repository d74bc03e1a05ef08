// The places in an order's detail where its edits mount: the detail decides
// when each shows (see `orderActions`), the edit dialogs fill them in.

import type { ComponentType } from 'react';
import type { SalesOrder, SalesOrderItem, SalesOrderLooseItem } from '@/services/sales/sales-order';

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

const Nothing = () => null;

export const orderEditSlots: OrderEditSlots = {
  ListEdit: Nothing,
  DiscountEdit: Nothing,
  AddProduct: Nothing,
  CountedLineActions: Nothing,
  LooseLineActions: Nothing,
  ShippingStatusEdit: Nothing,
  ShippingInfoEdit: Nothing,
};
