// The text a spreadsheet shows for a date cell, from the cell's number format
// ("dd/mm/yyyy", "d-mmm-yy", "[$-2C0A]DD/MM/YYYY"). Excel's short date
// (format 14, which the workbook reader names "mm-dd-yy") follows the
// reader's locale: a shop in Argentina sees it as dd/mm/aaaa.

import { format } from 'date-fns';
import { es } from 'date-fns/locale';

const SHOP_DAY = 'dd/MM/yyyy';
/** The formats of Excel's own numbers that each program shows in its locale's way. */
const localeFormats: Record<string, string> = { 'mm-dd-yy': SHOP_DAY, 'm/d/yy h:mm': `${SHOP_DAY} HH:mm` };

/** Excel's date tokens as date-fns writes them; "m" is a month unless it follows an hour or precedes seconds. */
function datePattern(numberFormat: string): string | undefined {
  // The first section is the one for numbers at or above 0, a date's.
  const section = numberFormat.split(';')[0].replace(/\[[^\]]*\]/g, '');
  const tokens = section.match(/"[^"]*"|\\.|y+|m+|d+|h+|s+|AM\/PM|A\/P|./gi) ?? [];
  const twelveHours = tokens.some((token) => /^(AM\/PM|A\/P)$/i.test(token));
  let pattern = '';
  let sawDatePart = false;
  tokens.forEach((token, at) => {
    const lower = token.toLowerCase();
    const before = tokens.slice(0, at).reverse().find((other) => /^[hms]/i.test(other))?.toLowerCase();
    const after = tokens.slice(at + 1).find((other) => /^[hmsdy]/i.test(other))?.toLowerCase();
    if (token.startsWith('"')) pattern += quoted(token.slice(1, -1));
    else if (token.startsWith('\\')) pattern += quoted(token.slice(1));
    else if (/^y+$/.test(lower)) pattern += lower.length <= 2 ? 'yy' : 'yyyy';
    else if (/^d+$/.test(lower)) pattern += ['d', 'dd', 'EEE', 'EEEE'][Math.min(lower.length, 4) - 1];
    else if (/^h+$/.test(lower)) pattern += twelveHours ? (lower.length > 1 ? 'hh' : 'h') : lower.length > 1 ? 'HH' : 'H';
    else if (/^s+$/.test(lower)) pattern += lower.length > 1 ? 'ss' : 's';
    else if (/^m+$/.test(lower)) {
      const minutes = lower.length <= 2 && (before?.startsWith('h') || after?.startsWith('s'));
      pattern += minutes ? (lower.length > 1 ? 'mm' : 'm') : ['M', 'MM', 'MMM', 'MMMM', 'MMMMM'][Math.min(lower.length, 5) - 1];
    } else if (/^(AM\/PM|A\/P)$/i.test(token)) pattern += 'a';
    else {
      pattern += quoted(token);
      return;
    }
    sawDatePart = true;
  });
  return sawDatePart ? pattern : undefined;
}

const quoted = (text: string) => (text === '' ? '' : /^[\s/.,:-]+$/.test(text) ? text : `'${text.replaceAll("'", "''")}'`);

/**
 * The sheet's text for a date value (the reader gives the cell's moment as UTC
 * wall time), by the cell's own date format, else as dd/mm/aaaa.
 */
export function dateCellText(value: Date, numberFormat: string | undefined): string {
  const wallTime = new Date(value.getUTCFullYear(), value.getUTCMonth(), value.getUTCDate(), value.getUTCHours(), value.getUTCMinutes(), value.getUTCSeconds());
  wallTime.setFullYear(value.getUTCFullYear());
  const known = numberFormat === undefined ? undefined : localeFormats[numberFormat.trim().toLowerCase()];
  const pattern = known ?? (numberFormat ? datePattern(numberFormat) : undefined) ?? SHOP_DAY;
  try {
    return format(wallTime, pattern, { locale: es });
  } catch {
    return format(wallTime, SHOP_DAY, { locale: es });
  }
}
