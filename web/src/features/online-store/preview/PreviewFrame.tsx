// A preview's container: the template's tokens as style variables, in the
// fonts the storefront uses (bundled: the window has no network).

import '@fontsource/inter/latin-400.css';
import '@fontsource/inter/latin-600.css';
import '@fontsource/playfair-display/latin-400.css';
import '@fontsource/playfair-display/latin-400-italic.css';
import '@fontsource/playfair-display/latin-700.css';
import type { ReactNode } from 'react';
import { cn } from '@/ui/cn';
import { themeStyle } from '../logic/templates';

export function PreviewFrame({ templateId, className, children }: { templateId: string; className?: string; children: ReactNode }) {
  return (
    <div data-testid="preview-frame" data-template={templateId} style={themeStyle(templateId)} className={cn('overflow-hidden rounded-md border border-slate-200', className)}>
      {children}
    </div>
  );
}

export const headingFont = (templateId: string) => (templateId === 'classic' || templateId === 'boutique' ? { fontFamily: '"Playfair Display", serif' } : undefined);
