// HTML kept as rich text (a product's long description) comes from the
// editor, from spreadsheets and from other businesses, so it is cleaned
// before it is shown: only the editor's own tags, and links only to the web
// or to mail.

import DOMPurify from 'dompurify';

export const richTextTags = ['h2', 'h3', 'p', 'br', 'strong', 'b', 'em', 'i', 'u', 's', 'strike', 'ul', 'ol', 'li', 'a'];

/** The link addresses a description may hold; javascript: would run in the online store. */
export function isSafeLink(href: string | null | undefined): boolean {
  if (!href) return false;
  try {
    return ['http:', 'https:', 'mailto:'].includes(new URL(href.trim()).protocol);
  } catch {
    return false;
  }
}

export function cleanRichHtml(html: string | null | undefined): string {
  if (!html) return '';
  const purify = DOMPurify();
  purify.addHook('afterSanitizeAttributes', (node) => {
    if (node.tagName !== 'A') return;
    if (!isSafeLink(node.getAttribute('href'))) node.removeAttribute('href');
  });
  return purify.sanitize(html, { ALLOWED_TAGS: richTextTags, ALLOWED_ATTR: ['href'] });
}
