// The delivery kinds of the back office's shipping methods and their texts.

export const inStoreShippingKind = 'in-store';

export const shippingKinds = [
  { kind: 'home-delivery', title: 'Envío a domicilio', description: 'Recibe tu pedido en casa' },
  { kind: inStoreShippingKind, title: 'Retiro en local', description: 'Retira tu pedido en nuestra tienda' },
  { kind: 'meetup-point', title: 'Retiro en punto de encuentro', description: 'Coordina un punto para retirar' },
] as const;

export function shippingKindTitle(kind: string): string | undefined {
  return shippingKinds.find((entry) => entry.kind === kind)?.title;
}
