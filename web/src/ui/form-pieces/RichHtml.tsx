// Rich text from the back office, cleaned, with links that open in the
// system browser instead of taking the window away from the page.

import { useMemo, type MouseEvent } from 'react';
import { open } from '@/platform/shell';
import { cn } from '../cn';
import { cleanRichHtml, isSafeLink } from './rich-html';

export const richTextClasses =
  '[&_h2]:text-lg [&_h2]:font-semibold [&_h3]:font-semibold [&_ul]:list-disc [&_ul]:pl-5 [&_ol]:list-decimal [&_ol]:pl-5 [&_a]:text-sky-700 [&_a]:underline [&_p]:my-1';

export function RichHtml({ html, className }: { html: string | null | undefined; className?: string }) {
  const clean = useMemo(() => cleanRichHtml(html), [html]);
  const onClick = (event: MouseEvent<HTMLDivElement>) => {
    const link = (event.target as HTMLElement).closest('a');
    if (!link) return;
    event.preventDefault();
    const href = link.getAttribute('href');
    if (isSafeLink(href)) void open(href!).catch((error) => console.log('[rich-html] could not open link', error));
  };
  return <div className={cn('text-sm text-slate-700 dark:text-slate-300', richTextClasses, className)} onClick={onClick} dangerouslySetInnerHTML={{ __html: clean }} />;
}
