// The five storefront templates, the six colour palettes, each template's
// theme tokens and the hero defaults.

import type { CSSProperties } from 'react';
import type { HeroConfig, TemplateId, Theme } from '@/services/ecommerce/store-types';

export const templates: { id: TemplateId; name: string; description: string }[] = [
  { id: 'minimal', name: 'Minimal', description: 'Limpio y moderno' },
  { id: 'bold', name: 'Bold', description: 'Audaz y llamativo' },
  { id: 'classic', name: 'Classic', description: 'Elegante y atemporal' },
  { id: 'boutique', name: 'Boutique', description: 'Sofisticado y premium' },
  { id: 'fresh', name: 'Fresh', description: 'Fresco y juvenil' },
];

export const templateOf = (id: string | undefined) => templates.find((entry) => entry.id === id) ?? templates[0];
export const templateName = (id: string) => id.charAt(0).toUpperCase() + id.slice(1);

export const palettes: { name: string; primary: string; background: string }[] = [
  { name: 'Noir', primary: 'oklch(0.25 0 0)', background: 'oklch(1 0 0)' },
  { name: 'Ocean', primary: 'oklch(0.55 0.15 230)', background: 'oklch(0.98 0.005 230)' },
  { name: 'Forest', primary: 'oklch(0.5 0.12 150)', background: 'oklch(0.98 0.005 150)' },
  { name: 'Sunset', primary: 'oklch(0.6 0.18 30)', background: 'oklch(0.98 0.01 30)' },
  { name: 'Rosé', primary: 'oklch(0.6 0.15 350)', background: 'oklch(0.98 0.008 350)' },
  { name: 'Midnight', primary: 'oklch(0.3 0.1 270)', background: 'oklch(0.15 0.05 270)' },
];

export const chosenPalette = (theme: Theme | null | undefined) => palettes.find((palette) => palette.primary === theme?.primary);
export const withPalette = (theme: Theme | null | undefined, palette: (typeof palettes)[number]): Theme => ({ ...(theme ?? {}), primary: palette.primary, background: palette.background });

type Tokens = {
  primary: string; primaryForeground: string; secondary: string; secondaryForeground: string; accent: string; accentForeground: string;
  background: string; foreground: string; muted: string; mutedForeground: string; card: string; cardForeground: string;
  border: string; ring: string; heading: string; body: string; radius: string;
};
const tokens = (colours: string, heading: string, radius: string): Tokens => {
  const [primary, primaryForeground, secondary, secondaryForeground, accent, accentForeground, background, foreground, muted, mutedForeground, card, cardForeground, border, ring] = colours
    .split('|')
    .map((entry) => `oklch(${entry.trim()})`);
  return { primary, primaryForeground, secondary, secondaryForeground, accent, accentForeground, background, foreground, muted, mutedForeground, card, cardForeground, border, ring, heading, body: 'Inter', radius };
};

export const themeTokens: Record<TemplateId, Tokens> = {
  minimal: tokens('0.20 0.012 70|0.98 0.003 80|0.92 0.008 75|0.25 0.012 70|0.45 0.12 50|0.98 0 0|0.99 0.003 80|0.14 0.012 70|0.94 0.006 75|0.42 0.015 70|1 0 0|0.14 0.012 70|0.88 0.008 75|0.45 0.12 50', 'Inter', '0.625rem'),
  classic: tokens('0.22 0.02 55|0.97 0.01 75|0.91 0.02 70|0.25 0.03 55|0.55 0.15 35|0.98 0.005 75|0.97 0.01 80|0.20 0.02 55|0.93 0.015 75|0.45 0.03 55|0.99 0.008 80|0.20 0.02 55|0.87 0.02 75|0.55 0.15 35', 'Playfair Display', '0.875rem'),
  bold: tokens('0.78 0.16 195|0.13 0.02 260|0.25 0.03 260|0.95 0 0|0.78 0.16 195|0.13 0.02 260|0.13 0.02 260|0.95 0 0|0.22 0.025 260|0.60 0.03 260|0.18 0.025 260|0.95 0 0|0.30 0.03 260|0.78 0.16 195', 'Inter', '0rem'),
  fresh: tokens('0.45 0.18 155|0.99 0 0|0.93 0.03 155|0.25 0.08 155|0.50 0.17 35|0.99 0 0|0.99 0.005 155|0.18 0.04 155|0.95 0.02 155|0.47 0.04 155|1 0 0|0.18 0.04 155|0.89 0.03 155|0.45 0.18 155', 'Inter', '1rem'),
  boutique: tokens('0.42 0.12 10|0.99 0.005 10|0.93 0.015 10|0.30 0.05 10|0.45 0.07 70|0.99 0.005 70|0.985 0.006 10|0.22 0.02 10|0.94 0.012 10|0.48 0.03 10|0.995 0.004 10|0.22 0.02 10|0.88 0.015 10|0.42 0.12 10', 'Playfair Display', '0rem'),
};

export const isTemplateId = (id: unknown): id is TemplateId => typeof id === 'string' && id in themeTokens;

/** The style variables a preview container carries for a template. */
export function themeStyle(templateId: string): CSSProperties {
  const t = themeTokens[isTemplateId(templateId) ? templateId : 'minimal'];
  return {
    '--color-background': t.background,
    '--color-foreground': t.foreground,
    '--color-primary': t.primary,
    '--color-primary-foreground': t.primaryForeground,
    '--color-secondary': t.secondary,
    '--color-secondary-foreground': t.secondaryForeground,
    '--color-accent': t.accent,
    '--color-accent-foreground': t.accentForeground,
    '--color-muted': t.muted,
    '--color-muted-foreground': t.mutedForeground,
    '--color-card': t.card,
    '--color-card-foreground': t.cardForeground,
    '--color-border': t.border,
    '--color-ring': t.ring,
    '--radius': t.radius,
    fontFamily: [t.heading, t.body, 'sans-serif'].map((font) => (font.includes(' ') ? `"${font}"` : font)).join(', '),
    backgroundColor: t.background,
    color: t.foreground,
    colorScheme: 'light',
  } as CSSProperties;
}

export const heroLayouts: { id: HeroConfig['layout']; name: string; description: string }[] = [
  { id: 'image_full', name: 'Imagen completa', description: 'Imagen de fondo con texto superpuesto' },
  { id: 'split', name: 'Dividido', description: 'Imagen y texto lado a lado' },
  { id: 'minimal', name: 'Solo texto', description: 'Texto sin imagen de fondo' },
];

export const heroDefaults: HeroConfig = {
  layout: 'minimal',
  title: '',
  subtitle: '',
  ctaText: 'Ver colección',
  ctaLink: '/productos',
  imageUrl: '',
  textAlignment: 'center',
  overlayOpacity: 40,
  splitOrder: 'text_image',
  imageFit: 'cover',
};

export const heroOf = (stored: Partial<HeroConfig> | null | undefined): HeroConfig => ({ ...heroDefaults, ...(stored ?? {}) });

/** The hero of a template preview: the config's texts, else the template's own. */
export function heroTexts(templateId: string, store: { name: string; description: string }, hero: Partial<HeroConfig> | null | undefined) {
  const own: Record<TemplateId, { title: string; text: string; cta: string; tag?: string }> = {
    minimal: { title: `${store.description.split('.')[0].trim()}.`, text: 'Explorá nuestra colección y encontrá piezas que hablan por vos.', cta: 'Ver colección' },
    bold: { title: store.name, text: 'Productos que marcan la diferencia.', cta: 'Ver productos', tag: 'Nuevo' },
    classic: { title: `Bienvenido a ${store.name}`, text: 'Descubrí nuestra selección de productos pensados para vos.', cta: 'Explorar productos' },
    boutique: { title: 'Discover the Collection', text: 'Curated pieces for the discerning eye', cta: 'View Collection' },
    fresh: { title: 'Tu estilo, tu mundo', text: 'Descubrilo aca.', cta: 'Ver todo' },
  };
  const fallback = own[isTemplateId(templateId) ? templateId : 'minimal'];
  return {
    title: hero?.title || fallback.title,
    text: hero?.description || fallback.text,
    cta: hero?.ctaText || fallback.cta,
    tag: hero?.subtitle || fallback.tag || '',
  };
}
