// What the previews draw where the real catalogue would stand.

import type { SampleOffer } from '../logic/card-prices';

const daysAhead = (days: number) => new Date(Date.now() + days * 24 * 3_600_000).toISOString();

export const sampleStore = {
  name: 'Mi Tienda',
  description: 'Diseño, calidad y estilo en cada producto. Tu próxima compra favorita está acá.',
  phone: '+54 9 11 4567-8900',
};

export const sampleCategories = [
  { name: 'Indumentaria', count: 48 },
  { name: 'Calzado', count: 32 },
  { name: 'Accesorios', count: 27 },
  { name: 'Hogar', count: 19 },
  { name: 'Deportes', count: 15 },
  { name: 'Belleza', count: 12 },
];

export type SampleProduct = { title: string; category: string; price: number; compareAt?: number; stock: number; offer?: SampleOffer };

export const sampleProducts: SampleProduct[] = [
  { title: 'Remera de algodón', category: 'Indumentaria', price: 12999, stock: 24, offer: { type: 'productUnityPercent', percent: 20, endsAt: daysAhead(2) } },
  { title: 'Zapatillas urbanas', category: 'Calzado', price: 75000, compareAt: 100000, stock: 8 },
  { title: 'Mochila de cuero', category: 'Accesorios', price: 58500, stock: 0 },
  { title: 'Set de tazas', category: 'Hogar', price: 18900, stock: 15, offer: { type: 'productNxM', buy: 2, pay: 1 } },
  { title: 'Campera rompeviento', category: 'Indumentaria', price: 89900, compareAt: 99900, stock: 5 },
  { title: 'Botella térmica', category: 'Deportes', price: 24500, stock: 30 },
  { title: 'Perfume floral', category: 'Belleza', price: 41000, stock: 11 },
  { title: 'Lámpara de mesa', category: 'Hogar', price: 36700, stock: 3 },
  { title: 'Gorra de gabardina', category: 'Accesorios', price: 9900, stock: 40 },
  { title: 'Pantalón cargo', category: 'Indumentaria', price: 45900, stock: 9 },
  { title: 'Ojotas', category: 'Calzado', price: 11500, stock: 22 },
  { title: 'Mat de yoga', category: 'Deportes', price: 27800, stock: 7 },
];

export const sampleVariants = sampleProducts
  .filter((product) => product.offer || product.compareAt)
  .flatMap((product) => ['S', 'M', 'L'].map((size) => ({ ...product, title: `${product.title} - ${size}`, stock: size === 'L' ? 0 : product.stock })))
  .map((variant) => ({ ...variant, offer: variant.offer ?? { type: 'productUnityPercent', percent: 20, endsAt: daysAhead(2) } }));

export const sampleBrands = ['Andina', 'Patagonia Co.', 'Río Plata', 'Pampa', 'Norte', 'Delta'];
