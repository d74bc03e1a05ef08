// The brand screens' rules: choosing master-data brands, and the name checks
// of the custom brand form.

import { getErrorMessage } from '@/lib/errors/error-messages';
import type { Brand } from '@/services/catalog/catalog-lists';
import type { MasterBrand } from '@/services/catalog/master-brands';
import { textOf } from '@/lib/format/text';

/** Choosing a brand again takes it out. */
export function toggleMasterBrand(selection: readonly MasterBrand[], brand: MasterBrand): MasterBrand[] {
  return selection.some((entry) => entry.id === brand.id) ? selection.filter((entry) => entry.id !== brand.id) : [...selection, brand];
}

const plural = (count: number, word: string) => `${count} ${word}${count === 1 ? '' : 's'}`;

export const selectedText = (count: number) => plural(count, 'seleccionada');
export const addBrandsText = (count: number) => `Agregar ${plural(count, 'marca')}`;
export const addedBrandsText = (count: number) => `Se han agregado ${plural(count, 'marca')}`;

type Named = Pick<Brand, 'id' | 'name' | 'deleted'>;
const others = (brands: readonly Named[], exceptId?: string) => brands.filter((brand) => !brand.deleted && brand.id !== exceptId);

/** While typing: a name another brand has, compared without case, shows the "E001" text. */
export function typingNameError(name: string, brands: readonly Named[], exceptId?: string): string | undefined {
  const typed = name.trim().toLowerCase();
  if (!typed) return undefined;
  return others(brands, exceptId).some((brand) => textOf(brand.name).trim().toLowerCase() === typed) ? getErrorMessage('E001') : undefined;
}

/** On submit: an exactly equal name stops the creation. */
export function submitNameError(name: string, brands: readonly Named[]): string | undefined {
  return others(brands).some((brand) => brand.name === name.trim()) ? 'Ya existe una marca con este nombre' : undefined;
}

/** On edit: a name another brand already has exactly. */
export function editNameError(name: string, brands: readonly Named[], brandId: string): string | undefined {
  return others(brands, brandId).some((brand) => brand.name === name.trim()) ? getErrorMessage('E001') : undefined;
}
