// The filters of the resource and service lists, as the lists' operators
// and as the chips of the applied ones.

import { parseMoney, formatAmount } from '@/lib/format/money';
import { whereBoth, type Operator } from '@/services/graphql/query-params';
import type { FilterChip } from '@/ui/filters/FilterDrawer';
import type { Named } from '@/ui/filters/ChooserField';
import { typedCommission } from './reservation-bodies';

const notRemoved = whereBoth('isRemoved', '_eq', '$isRemoved', false, 'Boolean');
const newestFirst: Operator = { operator: 'order_by', fieldName: 'createdAt', value: 'desc' };
const eq = (field: string, value: unknown, type = 'String') => whereBoth(field, '_eq', `$${field}`, value, type);
const within = (field: string, items: Named[]) => (items.length ? whereBoth(field, '_in', `$${field}`, items.map((item) => item.id), '[String]') : []);
const bound = (field: string, operation: '_gte' | '_lte', value: number | undefined) => (value === undefined ? [] : whereBoth(field, operation, `$${field}${operation}`, value, 'numeric'));

export const typeChoices = [
  { value: 'product', label: 'Producto' },
  { value: 'employee', label: 'Empleado' },
];
export const stateChoices = [
  { value: 'active', label: 'Activo' },
  { value: 'inactive', label: 'Inactivo' },
];
const labelOf = (choices: { value: string; label: string }[], value: string) => choices.find((choice) => choice.value === value)?.label ?? value;

export type ResourceFilters = { id: string; type: string; state: string; shops: Named[]; employees: Named[]; commissionFrom: string; commissionTo: string };
export const emptyResourceFilters: ResourceFilters = { id: '', type: '', state: '', shops: [], employees: [], commissionFrom: '', commissionTo: '' };

export function resourceOperators(filters: ResourceFilters): Operator[] {
  return [
    newestFirst,
    ...notRemoved,
    ...within('warehouseId', filters.shops),
    ...(filters.id.trim() ? whereBoth('id', '_ilike', '$id', `%${filters.id.trim()}%`, 'String') : []),
    ...(filters.state ? eq('isEnabled', filters.state === 'active', 'Boolean') : []),
    ...bound('commission', '_gte', typedCommission(filters.commissionFrom)),
    ...bound('commission', '_lte', typedCommission(filters.commissionTo)),
    ...(filters.type ? eq('type', filters.type) : []),
    ...within('employeeId', filters.employees),
  ];
}

export function resourceChips(filters: ResourceFilters): FilterChip[] {
  const chips: FilterChip[] = [];
  if (filters.id.trim()) chips.push({ key: 'id', label: `ID: ${filters.id.trim()}` });
  if (filters.type) chips.push({ key: 'type', label: `Tipo: ${labelOf(typeChoices, filters.type)}` });
  if (filters.state) chips.push({ key: 'state', label: `Estado: ${labelOf(stateChoices, filters.state)}` });
  if (filters.shops.length) chips.push({ key: 'shops', label: `Local: ${filters.shops.map((shop) => shop.name).join(', ')}` });
  if (filters.employees.length) chips.push({ key: 'employees', label: `Empleado: ${filters.employees.map((entry) => entry.name).join(', ')}` });
  const from = typedCommission(filters.commissionFrom);
  const to = typedCommission(filters.commissionTo);
  if (from !== undefined) chips.push({ key: 'commissionFrom', label: `Comisión mayor a: ${from}%` });
  if (to !== undefined) chips.push({ key: 'commissionTo', label: `Comisión menor a: ${to}%` });
  return chips;
}

export type ServiceFilters = {
  id: string;
  type: string;
  state: string;
  deposit: '' | 'yes' | 'no';
  shops: Named[];
  depositFrom: string;
  depositTo: string;
  durationFrom: string;
  durationTo: string;
  totalFrom: string;
  totalTo: string;
};
export const emptyServiceFilters: ServiceFilters = { id: '', type: '', state: '', deposit: '', shops: [], depositFrom: '', depositTo: '', durationFrom: '', durationTo: '', totalFrom: '', totalTo: '' };

const money = (text: string) => (text.trim() ? parseMoney(text) : undefined);
const minutes = (text: string) => {
  const value = Number.parseInt(text, 10);
  return Number.isFinite(value) && value >= 0 ? value : undefined;
};

export function serviceOperators(filters: ServiceFilters): Operator[] {
  return [
    newestFirst,
    ...notRemoved,
    ...(filters.id.trim() ? whereBoth('id', '_ilike', '$id', `%${filters.id.trim()}%`, 'String') : []),
    ...within('warehouseId', filters.shops),
    ...(filters.type ? eq('type', filters.type) : []),
    // "Si": a deposit above 0 (sent as initialPaymentFrom=0); "No": none.
    ...(filters.deposit === 'yes' ? whereBoth('initialPayment', '_gt', '$initialPaymentGt', 0, 'numeric') : filters.deposit === 'no' ? eq('initialPayment', 0, 'numeric') : []),
    ...(filters.state ? eq('isEnabled', filters.state === 'active', 'Boolean') : []),
    ...bound('initialPayment', '_gte', money(filters.depositFrom)),
    ...bound('initialPayment', '_lte', money(filters.depositTo)),
    ...bound('serviceDuration', '_gte', minutes(filters.durationFrom)),
    ...bound('serviceDuration', '_lte', minutes(filters.durationTo)),
    ...bound('totalPayment', '_gte', money(filters.totalFrom)),
    ...bound('totalPayment', '_lte', money(filters.totalTo)),
  ];
}

export function serviceChips(filters: ServiceFilters): FilterChip[] {
  const chips: FilterChip[] = [];
  if (filters.id.trim()) chips.push({ key: 'id', label: `ID: ${filters.id.trim()}` });
  if (filters.type) chips.push({ key: 'type', label: `Tipo: ${labelOf(typeChoices, filters.type)}` });
  if (filters.state) chips.push({ key: 'state', label: `Estado: ${labelOf(stateChoices, filters.state)}` });
  if (filters.shops.length) chips.push({ key: 'shops', label: `Local: ${filters.shops.map((shop) => shop.name).join(', ')}` });
  if (filters.deposit) chips.push({ key: 'deposit', label: `Pago inicial: ${filters.deposit === 'yes' ? 'Si' : 'No'}` });
  const amounts: [keyof ServiceFilters, string][] = [
    ['depositFrom', 'Pago inicial mayor a'],
    ['depositTo', 'Pago inicial menor a'],
    ['totalFrom', 'Total mayor a'],
    ['totalTo', 'Total menor a'],
  ];
  for (const [key, label] of amounts) {
    const value = money(filters[key] as string);
    if (value !== undefined) chips.push({ key, label: `${label}: $ ${formatAmount(value)}` });
  }
  for (const [key, label] of [['durationFrom', 'Duración mayor a'], ['durationTo', 'Duración menor a']] as const) {
    const value = minutes(filters[key]);
    if (value !== undefined) chips.push({ key, label: `${label}: ${value} min` });
  }
  return chips;
}
