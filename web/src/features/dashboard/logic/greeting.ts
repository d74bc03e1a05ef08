// The greeting card's texts: the part of the day and today's date in Spanish.

import { format } from 'date-fns';
import { es } from 'date-fns/locale';
import { textOf } from '@/lib/format/text';

export function dayGreeting(date: Date): 'Buenos días' | 'Buenas tardes' | 'Buenas noches' {
  const hour = date.getHours();
  if (hour >= 5 && hour < 12) return 'Buenos días';
  if (hour >= 12 && hour < 19) return 'Buenas tardes';
  return 'Buenas noches';
}

export function greetingText(date: Date, name: unknown): string {
  return `${dayGreeting(date)}, ${textOf(name).trim() || 'Usuario'}`;
}

/** "Lunes, 15 de diciembre de 2025". */
export function longDateText(date: Date): string {
  const text = format(date, "EEEE, d 'de' MMMM 'de' yyyy", { locale: es });
  return text.charAt(0).toUpperCase() + text.slice(1);
}
