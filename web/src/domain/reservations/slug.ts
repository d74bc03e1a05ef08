// A booking page's address part: "Peluquería Centro" → "peluqueria-centro".

export function bookingSlug(name: string): string {
  return name
    .toLowerCase()
    .normalize('NFD')
    .replace(/[\u0300-\u036f]/g, '')
    .replace(/[^a-z0-9]+/g, '-')
    .replace(/^-+|-+$/g, '');
}

export const slugPattern = /^[a-z0-9-]+$/;
