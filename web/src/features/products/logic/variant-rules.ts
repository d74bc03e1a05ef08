// The variant wizard's checks: names of dimensions, and option values (a
// master-data dimension takes a number with a decimal comma and a unit).

export const optionTexts = {
  dot: 'Para separar decimales, usa una coma (,)',
  notNumeric: 'El valor debe ser únicamente numérico',
  empty: 'La opción debe tener un nombre',
  repeatedValue: 'Ya existe una opción con este valor',
  repeatedName: 'Ya existe una opción con este nombre',
};

export const dimensionTexts = {
  empty: 'La variante debe tener un nombre',
  repeated: 'Ya existe una variante con este nombre',
  repeatedNotice: 'Ya existe una variante con ese nombre',
  noMasterMatch: 'Debe seleccionar una variante',
};

/** What a master-data value field lets through: digits, commas, dots and blanks. */
export const masterValueFilter = (typed: string) => typed.replace(/[^\d.,\s]/g, '');

/** The stored value: the number followed directly by the unit for master data ("1,5kg"). */
export function finalValueOf(value: string, unit: string | null, masterData: boolean): string {
  return masterData ? `${value.trim()}${unit ?? ''}` : value.trim();
}

export type OptionLike = { id: string; finalValue: string; isActive?: boolean };

/** The error of an option being entered, or null; `editingId` is left out of the repeat check. */
export function optionError({ value, unit, masterData, options, editingId }: { value: string; unit: string | null; masterData: boolean; options: readonly OptionLike[]; editingId?: string | null }): string | null {
  const text = value.trim();
  if (!text) return optionTexts.empty;
  if (text.includes('.')) return optionTexts.dot;
  // Blanks inside are not taken out: "1 5" is no number, and would be stored as "1 5lts".
  if (masterData && !/^\d+(,\d+)?$/.test(text)) return optionTexts.notNumeric;
  const final = finalValueOf(text, unit, masterData).toLowerCase();
  const repeated = options.some((option) => option.isActive !== false && option.id !== editingId && option.finalValue.toLowerCase() === final);
  if (repeated) return masterData ? optionTexts.repeatedValue : optionTexts.repeatedName;
  return null;
}

export type DimensionLike = { id: string; attribute: string; isActive: boolean };

export function dimensionNameError(name: string, dimensions: readonly DimensionLike[], editingId?: string | null): string | null {
  const text = name.trim();
  if (!text) return dimensionTexts.empty;
  const repeated = dimensions.some((dimension) => dimension.isActive && dimension.id !== editingId && dimension.attribute.trim().toLowerCase() === text.toLowerCase());
  return repeated ? dimensionTexts.repeated : null;
}
