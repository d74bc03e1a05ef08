// The invoice's address as the invoice section shows and picks it.

export type InvoiceAddress = { street?: string | null; streetNumber?: string | null; postalCode?: string | null; city?: string | null; state?: string | null; country?: string | null };

export const invoiceAddressText = (address: InvoiceAddress) =>
  [`${address.street ?? ''} ${address.streetNumber ?? ''}`.trim(), address.postalCode, address.city, address.state, address.country].map((part) => part ?? '').join(', ');

export const emptyInvoiceAddress: Required<{ [K in keyof InvoiceAddress]: string }> = { street: '', streetNumber: '', postalCode: '', city: '', state: '', country: 'Argentina' };
