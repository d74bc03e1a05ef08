// Package sizes and measures, for the total weight a sales order carries.

export interface PackageSize {
  valor: number | null;
  unidad: string | null;
}

/**
 * The first "500g" / "1,5kg" in a text: digits with an optional decimal comma,
 * immediately followed by one of the units, tried in the order given.
 */
export function parsePackageSize(text: string, units: readonly string[]): PackageSize {
  if (units.length === 0) return { valor: null, unidad: null };
  const alternatives = units.map((unit) => unit.replace(/[.*+?^${}()|[\]\\]/g, '\\$&')).join('|');
  const match = new RegExp(`(\\d+(?:,\\d+)?)(${alternatives})`, 'i').exec(text);
  if (!match) return { valor: null, unidad: null };
  return { valor: Number(match[1].replace(',', '.')), unidad: match[2] };
}

export type Measure =
  | { gramos: number; kilos: number; toneladas: number }
  | { lts: number; ml: number; m3: number }
  | { cm: number; m: number };

/** A value in "kg", "g", "lts", "ml", "cm" or "m" (exact, lower case); else null. */
export function convertMeasure(value: number, unit: string | null | undefined): Measure | null {
  switch (unit) {
    case 'kg':
    case 'g': {
      const kilos = unit === 'kg' ? value : value / 1000;
      return { gramos: kilos * 1000, kilos, toneladas: kilos / 1000 };
    }
    case 'lts':
    case 'ml': {
      const lts = unit === 'lts' ? value : value / 1000;
      return { lts, ml: lts * 1000, m3: lts / 1000 };
    }
    case 'cm':
    case 'm': {
      const m = unit === 'm' ? value : value / 100;
      return { cm: m * 100, m };
    }
    default:
      return null;
  }
}

/** The kilograms of a measure, or 0 when it is no weight. */
export function kilosOf(measure: Measure | null): number {
  if (!measure || !('kilos' in measure)) return 0;
  return Number.isFinite(measure.kilos) ? measure.kilos : 0;
}
