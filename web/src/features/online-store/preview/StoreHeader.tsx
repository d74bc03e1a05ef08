// Each template's storefront header: the store name, its menu, search and
// cart. Menu entries are drawn as text: the preview's links go nowhere.

import { ChevronDown, Search, ShoppingBag } from 'lucide-react';
import { cn } from '@/ui/cn';
import { headingFont } from './PreviewFrame';

export type HeaderLink = { label: string; highlighted?: boolean; dropDown?: boolean };

export const defaultHeaderLinks: HeaderLink[] = [{ label: 'Inicio' }, { label: 'Productos' }, { label: 'Categorías', dropDown: true }];

const highlightStyle: Record<string, string> = {
  minimal: 'underline underline-offset-4 decoration-2',
  classic: 'italic text-[var(--color-accent)]',
  bold: 'bg-[var(--color-primary)] px-2 py-0.5 text-[var(--color-primary-foreground)] uppercase',
  fresh: 'rounded-full bg-[var(--color-accent)] px-3 py-0.5 text-[var(--color-accent-foreground)]',
  boutique: 'border-b border-[var(--color-primary)] text-[var(--color-primary)]',
};

export function StoreHeader({ templateId, storeName, links = defaultHeaderLinks }: { templateId: string; storeName: string; links?: HeaderLink[] }) {
  const bold = templateId === 'bold';
  const centred = templateId === 'classic' || templateId === 'boutique';
  const name = (
    <span className={cn('truncate text-lg font-semibold', bold && 'uppercase tracking-widest', templateId === 'boutique' && 'italic tracking-wide')} style={headingFont(templateId)}>
      {storeName}
    </span>
  );
  const menu = (
    <nav className={cn('flex flex-wrap items-center gap-4 text-sm', bold && 'text-xs font-semibold uppercase tracking-wider')} data-testid="preview-menu">
      {links.map((link, index) => (
        <span key={`${link.label}-${index}`} data-highlighted={link.highlighted || undefined} className={cn('inline-flex cursor-default items-center gap-0.5', link.highlighted && (highlightStyle[templateId] ?? highlightStyle.minimal))}>
          {link.label}
          {link.dropDown && <ChevronDown className="h-3 w-3" aria-label="desplegable" />}
        </span>
      ))}
    </nav>
  );
  const tools = (
    <div className="flex items-center gap-3 text-[var(--color-muted-foreground)]">
      <Search className="h-4 w-4" aria-hidden />
      <ShoppingBag className="h-4 w-4" aria-hidden />
    </div>
  );
  return (
    <header
      className={cn('border-b px-4 py-3', templateId === 'fresh' && 'bg-[var(--color-secondary)]')}
      style={{ borderColor: 'var(--color-border)', backgroundColor: templateId === 'fresh' ? undefined : 'var(--color-background)' }}
    >
      {centred ? (
        <div className="grid justify-items-center gap-2">
          <div className="flex w-full items-center justify-between">
            <span className="w-10" />
            {name}
            {tools}
          </div>
          {menu}
        </div>
      ) : (
        <div className="flex items-center justify-between gap-4">
          {name}
          {menu}
          {tools}
        </div>
      )}
    </header>
  );
}
