// What the reservation screens send, key by key in the order the back office
// expects them.

import { readPercent, clampPercent } from '@/lib/format/percent';
import { formatAmount, parseMoney, readAmount } from '@/lib/format/money';
import { serviceMinutes } from '@/domain/reservations/durations';
import { dayTextError, isDayText } from '@/lib/format/dates';

/** A typed commission: "12,5" and "12.5" read 12.5, above 100 is 100; undefined when empty or unreadable. */
export function typedCommission(text: string | number | null | undefined): number | undefined {
  const read = readPercent(typeof text === 'string' ? text.trim() : text);
  return read === undefined ? undefined : clampPercent(read);
}

export type ResourceValues = {
  warehouseId: string;
  name: string;
  description: string;
  category: string;
  maxConcurrent: number;
  linkedEmployeeId: string;
  commission: string;
  attributes: { title: string; description: string }[];
  isEnabled: boolean;
};

export function resourceBody(values: ResourceValues): Record<string, unknown> {
  const body: Record<string, unknown> = { warehouseId: values.warehouseId, name: values.name.trim(), description: values.description.trim() };
  if (values.category.trim()) body.category = values.category.trim();
  body.maxConcurrent = values.maxConcurrent;
  if (values.linkedEmployeeId) body.linkedEmployeeId = values.linkedEmployeeId;
  // An edit to 0 is sent as 0, so a commission can be taken away.
  const commission = typedCommission(values.commission);
  if (commission !== undefined) body.commission = commission;
  if (values.attributes.length > 0) body.customAtribute = Object.fromEntries(values.attributes.map((entry) => [entry.title, entry.description]));
  body.isEnabled = values.isEnabled;
  return body;
}

export type ServiceEntry = { reservableId: string; commission: string };

export type ServiceValues = {
  warehouseId: string;
  name: string;
  description: string;
  hasInitialPayment: boolean;
  initialPayment: string;
  price: string;
  baseCost: string;
  hours: string;
  minutes: string;
  bufferTime: string;
  cancellationPolicyId?: string | null;
  isEnabled: boolean;
  reservables: ServiceEntry[];
};

/** A stored amount ("8000.00" or "8.000,00") as the money field shows it: "8.000,00". */
export function amountField(value: unknown): string {
  return value === null || value === undefined || value === '' ? '' : formatAmount(readAmount(value));
}

export function serviceBody(values: ServiceValues): Record<string, unknown> {
  const body: Record<string, unknown> = { warehouseId: values.warehouseId, name: values.name.trim(), description: values.description.trim(), hasInitialPayment: values.hasInitialPayment };
  if (values.hasInitialPayment) body.initialPayment = formatAmount(parseMoney(values.initialPayment));
  body.price = formatAmount(parseMoney(values.price));
  body.baseCost = values.baseCost.trim() ? formatAmount(parseMoney(values.baseCost)) : null;
  body.serviceDuration = serviceMinutes(values.hours, values.minutes);
  const rest = Number.parseInt(values.bufferTime, 10);
  body.bufferTime = Number.isFinite(rest) && rest > 0 ? rest : 0;
  if (values.cancellationPolicyId) body.cancellationPolicyId = values.cancellationPolicyId;
  body.isEnabled = values.isEnabled;
  body.reservablesInfo = values.reservables.map((entry) => ({ reservableId: entry.reservableId, commission: typedCommission(entry.commission) ?? 0 }));
  return body;
}

export type ReservationClient = { id: string; name: string; lastName?: string | null; email?: string | null; identificationType?: string | null; identificationNumber?: string | null; userId?: string | null };

export type ReservationValues = {
  warehouseId: string;
  reservableId: string;
  serviceId: string;
  client: ReservationClient;
  startReservation: string;
  endReservation: string;
  hasCustomDuration: boolean;
  customPrice: string;
};

export function reservationBody(values: ReservationValues): Record<string, unknown> {
  const { client } = values;
  const person = {
    id: client.id,
    name: client.name,
    email: client.email ?? '',
    lastName: client.lastName ?? '',
    identificationType: client.identificationType ?? null,
    identificationNumber: client.identificationNumber ?? null,
    userId: client.userId ?? null,
  };
  const body: Record<string, unknown> = {
    warehouseId: values.warehouseId,
    reservableId: values.reservableId,
    serviceId: values.serviceId,
    consumer: person,
    buyer: person,
    startReservation: values.startReservation,
    endReservation: values.endReservation,
    hasCustomDuration: values.hasCustomDuration,
  };
  if (values.customPrice.trim()) body.customPrice = parseMoney(values.customPrice);
  return body;
}

export type SlotValues = { dayOfWeek: string; startTime: string; endTime: string; maxConcurrent: string; effectiveFrom: string; effectiveTo: string; isEnabled: boolean };

/** The first problem of a slot, in the order the dialog checks them; null when it can be saved. */
export function slotProblem(values: SlotValues): string | null {
  if (!values.startTime || !values.endTime) return 'Debe completar la hora de inicio y fin';
  if (values.startTime >= values.endTime) return 'La hora de inicio debe ser anterior a la hora de fin';
  if (values.dayOfWeek === '') return 'Debe seleccionar un dia de la semana';
  return dayTextError(values.effectiveFrom) ?? dayTextError(values.effectiveTo);
}

export function slotBody(reservableItemId: string, values: SlotValues): Record<string, unknown> {
  const capacity = Number.parseInt(values.maxConcurrent, 10);
  return {
    reservableItemId,
    dayOfWeek: Number(values.dayOfWeek),
    startTime: values.startTime,
    endTime: values.endTime,
    maxConcurrent: Number.isFinite(capacity) && capacity >= 1 ? capacity : 1,
    effectiveFrom: values.effectiveFrom || null,
    effectiveTo: values.effectiveTo || null,
    isEnabled: values.isEnabled,
  };
}

export type ExceptionValues = { date: string; type: 'blocked' | 'modified'; startTime: string; endTime: string; maxConcurrent: string; reason: string };

export function exceptionProblem(values: ExceptionValues): string | null {
  if (values.type === 'modified' && values.startTime && values.endTime && values.startTime >= values.endTime) return 'La hora de inicio debe ser anterior a la hora de fin';
  return dayTextError(values.date);
}

export function exceptionReady(values: ExceptionValues): boolean {
  return Boolean(isDayText(values.date) && values.type && (values.type === 'blocked' || (values.startTime && values.endTime)));
}

export function exceptionBody(reservableItemId: string, values: ExceptionValues): Record<string, unknown> {
  const body: Record<string, unknown> = { reservableItemId, date: values.date, type: values.type };
  if (values.reason.trim()) body.reason = values.reason.trim();
  if (values.type === 'modified') {
    body.startTime = values.startTime;
    body.endTime = values.endTime;
    const capacity = Number.parseInt(values.maxConcurrent, 10);
    if (Number.isFinite(capacity) && capacity >= 1) body.maxConcurrent = capacity;
  }
  return body;
}

export type PolicyValues = { name: string; rules: { hoursBeforeStart: string; refundPercentage: string }[]; chargeType: '' | 'percentage' | 'fixed'; chargeAmount: string; isDefault: boolean };

export function policyBody(values: PolicyValues): Record<string, unknown> {
  const whole = (text: string, max?: number) => {
    const number = Number(String(text).replace(',', '.'));
    const bounded = Number.isFinite(number) ? Math.max(0, number) : 0;
    return max === undefined ? bounded : Math.min(max, bounded);
  };
  const body: Record<string, unknown> = {
    name: values.name.trim(),
    rules: values.rules.map((rule) => ({ hoursBeforeStart: whole(rule.hoursBeforeStart), refundPercentage: whole(rule.refundPercentage, 100) })),
  };
  if (values.chargeType) {
    body.noShowChargeType = values.chargeType;
    body.noShowChargeAmount = values.chargeType === 'percentage' ? whole(values.chargeAmount, 100) : parseMoney(values.chargeAmount);
  }
  body.isDefault = values.isDefault;
  return body;
}
