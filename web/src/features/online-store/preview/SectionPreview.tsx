// One home section drawn in a template with sample content: the chosen
// labels where the owner picked entries, else the samples.

import type { Section } from '@/services/ecommerce/store-types';
import { cn } from '@/ui/cn';
import { categoryGradient } from '../logic/card-prices';
import { safeColour, safeImage } from '../logic/safe-values';
import { sectionTypeOf } from '../logic/sections';
import { ProductCard } from './ProductCard';
import { headingFont } from './PreviewFrame';
import { sampleBrands, sampleCategories, sampleProducts, sampleVariants, type SampleProduct } from './sample-content';

const priced = (labels: { label: string }[], samples: SampleProduct[]): SampleProduct[] => labels.map((entry, index) => ({ ...samples[index % samples.length], title: entry.label }));

export function SectionPreview({ templateId, section }: { templateId: string; section: Section }) {
  const { config } = section;
  const heading = section.type !== 'promo_banner' && section.type !== 'recently_viewed' && (section.title || section.subtitle) && (
    <div className="mb-3">
      {section.title && <h3 className="text-lg font-semibold" style={headingFont(templateId)}>{section.title}</h3>}
      {section.subtitle && <p className="text-xs text-[var(--color-muted-foreground)]">{section.subtitle}</p>}
    </div>
  );
  const grid = (products: SampleProduct[], variant = false, carousel = false) => (
    <div className={cn(carousel ? 'flex gap-3 overflow-x-auto pb-1 [&>*]:w-36 [&>*]:shrink-0' : 'grid grid-cols-2 gap-3 sm:grid-cols-4')}>
      {products.map((product, index) => (
        <ProductCard key={`${product.title}-${index}`} templateId={templateId} product={product} variant={variant} />
      ))}
    </div>
  );
  let body: React.ReactNode = null;
  switch (section.type) {
    case 'featured_categories': {
      const chosen = config.categoryLabels?.length ? config.categoryLabels.map((entry) => ({ name: entry.label, count: 0 })) : sampleCategories;
      body =
        config.layout === 'pills' ? (
          <div className="flex flex-wrap gap-2">
            {chosen.map((category, index) => (
              <span key={index} className="rounded-full border px-3 py-1 text-sm" style={{ borderColor: 'var(--color-border)' }}>{category.name}</span>
            ))}
          </div>
        ) : (
          <div className="grid grid-cols-2 gap-3 sm:grid-cols-3">
            {chosen.map((category, index) => (
              <div key={index} data-testid="category-tile" className="flex aspect-[4/3] flex-col justify-end rounded-[var(--radius)] p-3 text-white" style={{ backgroundImage: categoryGradient(index) }}>
                <span className="font-semibold">{category.name}</span>
                <span className="text-xs opacity-90">{category.count} productos</span>
              </div>
            ))}
          </div>
        );
      break;
    }
    case 'new_arrivals':
    case 'best_sellers': {
      const labels = config.productLabels ?? [];
      body = grid(labels.length ? priced(labels, sampleProducts) : sampleProducts.slice(0, config.limit ?? 8));
      break;
    }
    case 'featured_products': {
      const labels = config.productLabels ?? [];
      body = grid(labels.length ? priced(labels, sampleProducts) : sampleProducts.slice(0, 8), false, config.layout !== 'grid');
      break;
    }
    case 'offers': {
      const labels = config.variantLabels ?? [];
      body = grid(labels.length ? priced(labels, sampleVariants) : sampleVariants.slice(0, config.maxProducts ?? 8), true);
      break;
    }
    case 'promo_banner': {
      const banners = config.banners ?? [];
      const first = banners[0];
      if (!first) {
        body = <p className="text-sm text-[var(--color-muted-foreground)]">Sin banners</p>;
        break;
      }
      const image = safeImage(first.imageUrl);
      body = (
        <div className="grid gap-1">
          <div data-testid="banner-preview" className="relative flex aspect-[16/5] flex-col items-start justify-center gap-2 overflow-hidden rounded-[var(--radius)] p-6" style={{ backgroundColor: safeColour(first.backgroundColor, '#1a1a2e') }}>
            {image && <img src={image} alt="" className="absolute inset-0 h-full w-full object-cover" />}
            <div className="relative grid gap-1">
              {first.title && <span className="text-xl font-semibold" style={{ color: safeColour(first.titleColor, '#ffffff') }}>{first.title}</span>}
              {first.subtitle && <span className="text-sm" style={{ color: safeColour(first.subtitleColor, '#ffffff') }}>{first.subtitle}</span>}
              {first.ctaText && (
                <span data-testid="banner-cta" className="mt-1 w-fit cursor-default rounded-[var(--radius)] px-4 py-1.5 text-sm font-medium" style={{ backgroundColor: safeColour(first.ctaBackgroundColor, '#ffffff'), color: safeColour(first.ctaTextColor, '#000000') }}>
                  {first.ctaText}
                </span>
              )}
            </div>
          </div>
          {banners.length > 1 && <span className="text-xs text-[var(--color-muted-foreground)]">1 de {banners.length} banners</span>}
        </div>
      );
      break;
    }
    case 'brands': {
      const names = config.brandLabels?.length ? config.brandLabels.map((entry) => entry.label) : sampleBrands;
      body = (
        <div className={cn(config.layout === 'carousel' ? 'flex gap-3 overflow-x-auto' : 'grid grid-cols-3 gap-3')}>
          {names.map((name, index) => (
            <span key={index} className="flex h-14 min-w-24 items-center justify-center rounded-[var(--radius)] border text-sm font-semibold text-[var(--color-muted-foreground)]" style={{ borderColor: 'var(--color-border)' }}>{name}</span>
          ))}
        </div>
      );
      break;
    }
    default:
      body = null;
  }
  return (
    <section className="px-4 py-5" data-testid={`section-preview-${section.type}`} aria-label={sectionTypeOf(section.type)?.label}>
      {heading}
      {body}
    </section>
  );
}
