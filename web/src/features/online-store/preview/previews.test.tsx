import { render, screen } from '@testing-library/react';
import { describe, expect, it } from 'vitest';
import type { Section } from '@/services/ecommerce/store-types';
import { SectionPreview } from './SectionPreview';
import { StoreHero } from './StoreHero';

const bannerSection = (banner: Record<string, string>, count = 1): Section => ({
  id: 's',
  type: 'promo_banner',
  enabled: true,
  position: 1,
  title: '',
  subtitle: '',
  config: { banners: Array.from({ length: count }, () => banner) },
});

describe('previews draw the owner\'s texts as text', () => {
  it('shows a tag-like banner title as characters and leaves its link inert', () => {
    const { container } = render(<SectionPreview templateId="minimal" section={bannerSection({ title: '<img src=x onerror=alert(1)>', ctaText: 'Ver', ctaLink: 'javascript:alert(1)', backgroundColor: 'red;background:url(x)' }, 3)} />);
    expect(screen.getByText('<img src=x onerror=alert(1)>')).toBeTruthy();
    expect(container.querySelector('img')).toBeNull();
    expect(container.querySelector('a')).toBeNull();
    expect(container.innerHTML).not.toContain('javascript:');
    expect((screen.getByTestId('banner-preview') as HTMLElement).style.backgroundColor).toBe('rgb(26, 26, 46)');
    expect(screen.getByText('1 de 3 banners')).toBeTruthy();
  });

  it('draws a hero image only from an http(s) address', () => {
    const { rerender } = render(<StoreHero templateId="classic" store={{ name: 'Mi Tienda', description: '' }} hero={{ layout: 'split', imageUrl: 'javascript:alert(1)', title: '<b>Hola</b>' }} />);
    expect(screen.getByTestId('hero-title').textContent).toBe('<b>Hola</b>');
    expect(screen.queryByTestId('hero-image')).toBeNull();
    rerender(<StoreHero templateId="classic" store={{ name: 'Mi Tienda', description: '' }} hero={{ layout: 'split', imageUrl: 'https://img.example/h.png' }} />);
    expect(screen.getByTestId('hero-image').getAttribute('src')).toBe('https://img.example/h.png');
    expect(screen.getByTestId('hero-title').textContent).toBe('Bienvenido a Mi Tienda');
  });

  it('gives seven chosen categories the gradients in turn', () => {
    const labels = Array.from({ length: 7 }, (_, index) => ({ id: `c${index}`, label: `Cat ${index}` }));
    render(<SectionPreview templateId="minimal" section={{ id: 'c', type: 'featured_categories', enabled: true, position: 1, title: '', subtitle: '', config: { categoryIds: labels.map((entry) => entry.id), categoryLabels: labels } }} />);
    const tiles = screen.getAllByTestId('category-tile');
    expect(tiles).toHaveLength(7);
    expect(tiles[6].style.backgroundImage).toBe(tiles[0].style.backgroundImage);
    expect(screen.getAllByText('0 productos')).toHaveLength(7);
  });
});
