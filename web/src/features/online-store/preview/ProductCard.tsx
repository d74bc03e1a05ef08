// A product card of the previews, in the template's card style.

import { ImageOff } from 'lucide-react';
import { cn } from '@/ui/cn';
import { cardPrice, deadlineBadge, offerBadge } from '../logic/card-prices';
import type { SampleProduct } from './sample-content';

export function ProductCard({ templateId, product, variant = false, now = new Date() }: { templateId: string; product: SampleProduct; variant?: boolean; now?: Date }) {
  const price = cardPrice(product.price, product.compareAt, product.offer);
  const soldOut = product.stock <= 0;
  const boutique = templateId === 'boutique';
  const deadline = deadlineBadge(product.offer?.endsAt, now);
  const offerText = product.offer ? (boutique ? 'Sale' : offerBadge(product.offer)) : price.discountBadge && (boutique ? 'Sale' : price.discountBadge);
  const square = templateId === 'classic' || templateId === 'fresh';
  const image = (
    <div className={cn('relative flex w-full items-center justify-center bg-[var(--color-muted)] text-[var(--color-muted-foreground)]', square ? 'aspect-square' : 'aspect-[3/4]', templateId === 'fresh' ? 'rounded-2xl' : 'rounded-[var(--radius)]')}>
      <span className="flex flex-col items-center gap-1 text-[10px]">
        <ImageOff className="h-4 w-4" aria-hidden />
        Sin imagen
      </span>
      {offerText && <span className="absolute left-1.5 top-1.5 rounded-[var(--radius)] bg-[var(--color-accent)] px-1.5 py-0.5 text-[10px] font-semibold text-[var(--color-accent-foreground)]">{offerText}</span>}
      {soldOut && <span className="absolute right-1.5 top-1.5 rounded-[var(--radius)] bg-black/70 px-1.5 py-0.5 text-[10px] text-white">{boutique ? 'Sold Out' : variant ? 'Sin stock' : 'Agotado'}</span>}
      {deadline && <span className="absolute bottom-1.5 left-1.5 rounded-[var(--radius)] bg-white/90 px-1.5 py-0.5 text-[10px] font-medium text-black">{deadline}</span>}
      {templateId === 'bold' && (
        <span className="absolute inset-x-0 bottom-0 bg-gradient-to-t from-black/80 to-transparent p-2 pt-6 text-xs font-semibold uppercase text-white">{product.title}</span>
      )}
    </div>
  );
  const prices = (
    <div className={cn('flex items-baseline gap-1.5 text-sm', boutique && 'justify-center')}>
      <span className={cn('font-semibold', templateId === 'fresh' && 'text-[var(--color-accent)]')} data-testid="card-price">{price.price}</span>
      {price.struck && <s className="text-xs text-[var(--color-muted-foreground)]" data-testid="card-struck">{price.struck}</s>}
    </div>
  );
  return (
    <article className={cn('grid content-start gap-1.5', templateId === 'classic' && 'rounded-[var(--radius)] border p-2')} style={{ borderColor: 'var(--color-border)' }}>
      {image}
      {templateId === 'minimal' && <span className="text-[10px] uppercase tracking-wider text-[var(--color-muted-foreground)]">{product.category}</span>}
      {templateId !== 'bold' && (
        <span className={cn('line-clamp-2 text-sm', boutique && 'text-center font-serif italic')} style={boutique ? { fontFamily: '"Playfair Display", serif' } : undefined}>
          {product.title}
        </span>
      )}
      {prices}
    </article>
  );
}
