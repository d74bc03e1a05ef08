// Each template's hero, in the chosen layout: full image under a dark layer,
// text and image side by side, or text alone. Texts are drawn as text.

import type { HeroConfig } from '@/services/ecommerce/store-types';
import { cn } from '@/ui/cn';
import { safeImage } from '../logic/safe-values';
import { heroOf, heroTexts } from '../logic/templates';
import { headingFont } from './PreviewFrame';

const alignment = { left: 'items-start text-left', center: 'items-center text-center', right: 'items-end text-right' } as const;
const fit = { cover: 'object-cover', contain: 'object-contain', fill: 'object-fill' } as const;

export type HeroTexts = ReturnType<typeof heroTexts>;

export function StoreHero({ templateId, store, hero: stored, texts: given, compact = false }: { templateId: string; store: { name: string; description: string }; hero?: Partial<HeroConfig> | null; texts?: HeroTexts; compact?: boolean }) {
  const hero = heroOf(stored);
  const texts = given ?? heroTexts(templateId, store, stored);
  const image = safeImage(hero.imageUrl);
  const bold = templateId === 'bold';
  const text = (light: boolean, align: keyof typeof alignment) => (
    <div className={cn('flex flex-col justify-center gap-3 p-6', alignment[align])}>
      {texts.tag && (
        <span className={cn('w-fit rounded-[var(--radius)] px-2 py-0.5 text-xs font-semibold uppercase tracking-wider', light ? 'bg-white/20 text-white' : 'bg-[var(--color-accent)] text-[var(--color-accent-foreground)]')} data-testid="hero-tag">
          {texts.tag}
        </span>
      )}
      <h2 data-testid="hero-title" className={cn('font-semibold leading-tight', compact ? 'text-xl' : 'text-3xl', bold && 'uppercase tracking-tight', templateId === 'boutique' && 'italic font-normal')} style={headingFont(templateId)}>
        {texts.title}
      </h2>
      {texts.text && <p className={cn('max-w-prose text-sm', light ? 'text-white/85' : 'text-[var(--color-muted-foreground)]')}>{texts.text}</p>}
      <span className={cn('w-fit cursor-default rounded-[var(--radius)] px-4 py-2 text-sm font-medium', light ? 'bg-white text-black' : 'bg-[var(--color-primary)] text-[var(--color-primary-foreground)]')}>{texts.cta}</span>
    </div>
  );
  const picture = image ? (
    <img src={image} alt="" data-testid="hero-image" className={cn('h-full w-full', fit[hero.imageFit] ?? fit.cover)} />
  ) : (
    <div className="flex h-full w-full items-center justify-center bg-[var(--color-muted)] text-xs text-[var(--color-muted-foreground)]">Sin imagen</div>
  );
  const frame = 'relative w-full overflow-hidden aspect-[16/7]';
  if (hero.layout === 'image_full') {
    return (
      <section className={frame} data-testid="store-hero" data-layout="image_full">
        <div className="absolute inset-0">{picture}</div>
        <div className="absolute inset-0 bg-black" style={{ opacity: Math.min(Math.max(hero.overlayOpacity, 0), 80) / 100 }} />
        <div className="relative flex h-full text-white">{text(true, hero.textAlignment)}</div>
      </section>
    );
  }
  if (hero.layout === 'split') {
    const halves = [<div key="text" className="flex">{text(false, 'left')}</div>, <div key="image" className="h-full">{picture}</div>];
    return (
      <section className={cn(frame, 'grid grid-cols-2')} data-testid="store-hero" data-layout="split">
        {hero.splitOrder === 'image_text' ? halves.reverse() : halves}
      </section>
    );
  }
  return (
    <section className={cn(frame, 'flex items-center justify-center', templateId === 'fresh' && 'bg-[var(--color-secondary)]', bold && 'bg-[var(--color-card)]')} data-testid="store-hero" data-layout="minimal">
      {text(false, 'center')}
    </section>
  );
}
