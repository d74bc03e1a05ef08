// The delivery step's texts: an address on one line and the stock warnings.

export const shortOfStockTexts = {
  title: 'Esta venta no puede ser entregada en local ya que algunos productos no tienen stock suficiente.',
  hint: 'Por favor, elija otro método de entrega o modifique los productos de la orden.',
  summary: 'Algunos productos no tienen stock suficiente para ser entregados en la tienda. Por favor, revise la cantidad de productos o modifique la opción de envío.',
};

type AddressParts = { street?: string | null; streetNumber?: string | null; city?: string | null; state?: string | null; country?: string | null };

const part = (value: string | null | undefined, missing: string) => (value?.trim() ? value.trim() : missing);

/** Street and number, then city, state and country, each named when missing. */
export function addressLine(address: AddressParts): string {
  return `${part(address.street, 'Sin calle')} ${part(address.streetNumber, 'Sin número')}, ${part(address.city, 'Sin ciudad')}, ${part(address.state, 'Sin provincia')}, ${part(address.country, 'Sin país')}`;
}
