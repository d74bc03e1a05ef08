// The home page's sections: the eight types, the default list, and how a
// stored list is completed when the editor loads.

import type { Banner, Section, SectionConfig, SectionType } from '@/services/ecommerce/store-types';
import { byPosition } from './reorder';

export const sectionTypes: { type: SectionType; label: string; description: string; auto: boolean }[] = [
  { type: 'featured_categories', label: 'Categorías destacadas', description: 'Muestra las categorías principales. Si no seleccionás ninguna, se muestran las que más productos tienen.', auto: true },
  { type: 'new_arrivals', label: 'Recién llegados', description: 'Muestra automáticamente los productos más nuevos de tu catálogo.', auto: true },
  { type: 'offers', label: 'Ofertas', description: 'Muestra productos con ofertas activas. Incluye countdown si la oferta tiene fecha de vencimiento.', auto: true },
  { type: 'featured_products', label: 'Productos destacados', description: 'Elegí manualmente qué productos mostrar en un lugar destacado del home.', auto: false },
  { type: 'promo_banner', label: 'Banner promocional', description: 'Imagen grande con texto y botón. Ideal para comunicar promos, temporadas o campañas.', auto: false },
  { type: 'best_sellers', label: 'Más vendidos', description: 'Muestra los productos más vendidos de tu tienda.', auto: true },
  { type: 'brands', label: 'Marcas', description: 'Grid de logos de marcas. Al hacer click filtran los productos por marca.', auto: false },
  { type: 'recently_viewed', label: 'Vistos recientemente', description: 'Muestra los productos que el comprador visitó recientemente. Los datos se guardan en el navegador del comprador.', auto: true },
];

export const sectionTypeOf = (type: string) => sectionTypes.find((entry) => entry.type === type);

const section = (id: string, type: SectionType, enabled: boolean, position: number, title: string, config: SectionConfig): Section => ({ id, type, enabled, position, title, subtitle: '', config });

// The titles are the storefront's own, written without accents.
export const defaultSections: readonly Section[] = [
  section('default-categories', 'featured_categories', true, 1, 'Categorias', { categoryIds: [], layout: 'cards' }),
  section('default-new-arrivals', 'new_arrivals', true, 2, 'Recien llegados', { limit: 8 }),
  section('default-offers', 'offers', false, 3, 'Ofertas', { maxProducts: 8, showCountdown: true }),
  section('default-featured', 'featured_products', false, 4, 'Productos destacados', { productIds: [], layout: 'carousel' }),
  section('default-banner', 'promo_banner', false, 5, '', { banners: [] }),
  section('default-bestsellers', 'best_sellers', false, 6, 'Los mas vendidos', { limit: 8, period: 'month' }),
  section('default-brands', 'brands', false, 7, 'Nuestras marcas', { brandIds: [], layout: 'grid' }),
  section('default-recently-viewed', 'recently_viewed', false, 8, 'Vistos recientemente', {}),
];

/** The stored sections completed field by field, then the default sections of the types not stored. */
export function loadSections(stored: readonly Partial<Section>[] | null | undefined, newId: () => string = () => crypto.randomUUID()): Section[] {
  if (!stored || stored.length === 0) return defaultSections.map((entry) => ({ ...entry, config: structuredClone(entry.config) }));
  const sections: Section[] = stored.map((entry) => ({
    id: entry.id || newId(),
    type: entry.type as SectionType,
    enabled: entry.enabled ?? false,
    position: entry.position ?? 0,
    title: entry.title ?? '',
    subtitle: entry.subtitle ?? '',
    config: entry.config ?? {},
  }));
  const highest = sections.reduce((top, entry) => Math.max(top, entry.position), 0);
  const missing = defaultSections.filter((entry) => !sections.some((stored) => stored.type === entry.type));
  return byPosition([...sections, ...missing.map((entry, index) => ({ ...entry, config: structuredClone(entry.config), position: highest + index + 1 }))]);
}

export const colourKeys = ['backgroundColor', 'titleColor', 'subtitleColor', 'ctaBackgroundColor', 'ctaTextColor'] as const;

/** A banner needs an image, a title or a button text; empty colours are left out. Null when it cannot be saved. */
export function bannerToSave(draft: Banner): Banner | null {
  if (!draft.imageUrl?.trim() && !draft.title?.trim() && !draft.ctaText?.trim()) return null;
  const banner: Banner = { ...draft };
  for (const key of colourKeys) if (!banner[key]?.trim()) delete banner[key];
  return banner;
}

/** The config keys that are lists of chosen ids, with their labels beside. */
export function withChosen(config: SectionConfig, idsKey: 'categoryIds' | 'productIds' | 'variantIds' | 'brandIds', chosen: { id: string; label: string }[]): SectionConfig {
  const labelsKey = idsKey.replace('Ids', 'Labels') as 'categoryLabels' | 'productLabels' | 'variantLabels' | 'brandLabels';
  return { ...config, [idsKey]: chosen.map((entry) => entry.id), [labelsKey]: chosen };
}

/** The chosen entries of a config list, labelled by their kept label or their id. */
export function chosenOf(config: SectionConfig, idsKey: 'categoryIds' | 'productIds' | 'variantIds' | 'brandIds'): { id: string; label: string }[] {
  const labels = config[idsKey.replace('Ids', 'Labels') as 'categoryLabels'] ?? [];
  return (config[idsKey] ?? []).map((id) => ({ id, label: labels.find((entry) => entry.id === id)?.label ?? id }));
}
