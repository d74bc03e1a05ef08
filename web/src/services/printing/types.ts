// Records that cross between the printing screens, the settings store and the
// native print commands. Keys are the camelCase JSON keys the commands read.

export type TcpPrinter = { type: 'tcp'; host: string; port: number };
export type UsbPrinter = { type: 'usb'; path: string; baudRate: number };
export type CupsPrinter = { type: 'cups'; printerName: string };
export type WinUsbPrinter = { type: 'winUsb'; shareName: string };
/** Driven by the page itself over Epson ePOS-Print; never sent to a command. */
export type EpsonPrinter = { type: 'epson'; host: string; port: number };

/** What the native print commands take as `config`. */
export type ConnectionConfig = TcpPrinter | UsbPrinter | CupsPrinter | WinUsbPrinter;
export type TicketPrinter = ConnectionConfig | EpsonPrinter;
export type ConnectionType = TicketPrinter['type'];

/** The value kept under "printerConfig" in settings.json. */
export type PrinterConfig = { ticketPrinter?: TicketPrinter };

export type TicketProduct = { name: string; quantity: number; price: number };
export type TicketLooseProduct = { name: string; quantity: number; unitType: string; price: number };
export type TicketPaymentMethod = { name: string };
export type FiscalData = {
  cae: string;
  caeExpiration: string;
  invoiceNumber: string;
  invoiceType: string;
};

export type TicketData = {
  businessName: string;
  localAddress?: string;
  sellerName: string;
  buyerName?: string;
  products: TicketProduct[];
  looseProducts: TicketLooseProduct[];
  subtotal: number;
  discounts?: number;
  appliedCouponsAmount?: number;
  appliedOffersAmount?: number;
  total: number;
  paymentMethods: TicketPaymentMethod[];
  date?: string;
  orderId?: string;
  fiscalData?: FiscalData;
};

export type LabelSize = 'small' | 'medium' | 'large';

export type LabelData = {
  productName: string;
  variant?: string;
  barcode: string;
  sku?: string;
  price?: number;
  qrData?: string;
  unitPrice?: number;
  unitType?: string;
  businessName?: string;
  businessAddress?: string;
};

export type LabelPrintRequest = {
  labels: LabelData[];
  copiesPerLabel: number;
  labelSize: LabelSize;
};

/** The answer of every ePOS-Print operation. */
export type EposResult = { success: true } | { success: false; error: string };

/** The envelope every native command resolves with. */
export type CommandEnvelope<T = unknown> = {
  error: null | { message: string };
  result: null | { data: T };
};

/** An amount as the screens keep it: a number or a money text ("1.234,50"). */
export type Amount = number | string | null | undefined;

/**
 * The record the HTML receipt is written from. Both sales screens fill it;
 * the order screens also pass the extra keys below, which the receipt accepts
 * and does not print.
 */
export type TicketHtmlData = {
  businessName: string;
  localAddress?: string;
  sellerName: string;
  buyerName?: string;
  productos: Array<{
    quantity: number;
    product?: { title?: string | null } | null;
    finalPrice: Amount;
    combinationString?: string | null;
    priceWithPlan?: Amount;
  }>;
  productosSueltos: Array<{
    quantity: number;
    unitType?: string | null;
    rel_product?: { title?: string | null } | null;
    finalPrice: Amount;
    combinationString?: string | null;
  }>;
  subtotal: Amount;
  discounts?: Amount;
  appliedCoupons?: Array<{ code?: string | null; name?: string | null }> | null;
  appliedCouponsAmount?: Amount;
  appliedOffersAmount?: Amount;
  total: Amount;
  paymentMethods: Array<{ checkoutFeeName?: string | null; amount?: Amount }>;
  businessPhone?: string | null;
  businessAddress?: string | null;
  localName?: string | null;
};
