// What the user forms send: the signup and update bodies, the commissions and
// the base salary as the back office takes them.

import type { PermissionModule } from '@/app/destinations/permission-modules';
import { formatAmount } from '@/lib/format/money';
import { clampPercent, parsePercent } from '@/lib/format/percent';
import { readCurrencyText } from '@/ui/currency-text';

/** The money field's reading rules for "Salario": up to 3 decimals, "2,5k" is 2.500. */
export const salaryTextOptions = { decimalsLimit: 3, allowNegative: false };

export type UserFormValues = {
  name: string;
  lastName: string;
  email: string;
  password: string;
  /** As typed in the money field; empty when never set. */
  baseSalary: string;
  commission: string;
  isReservable: boolean;
  serviceCommission: string;
  customAtribute: Record<string, string>;
};

export type UserRights = { paths: PermissionModule[]; assignedWarehouses: string[] };

/** A sale commission typed as "2,5" or "2.5" is 2.5; empty is 0; above 100 is 100. */
export const saleCommission = (typed: string): number => clampPercent(parsePercent(typed));

/** The service commission reads like the sale commission, without the clamp. */
export const serviceCommission = (typed: string): number => parsePercent(typed);

/** The base salary as "1.234,50", read by the money field's own rules; undefined when never set. */
export function salaryAmount(typed: string): string | undefined {
  if (!typed.trim()) return undefined;
  return formatAmount(readCurrencyText(typed, salaryTextOptions).float ?? 0);
}

const baseSalaryPart = (typed: string) => {
  const baseSalary = salaryAmount(typed);
  return baseSalary === undefined ? {} : { baseSalary };
};

const trimmedNames = (values: UserFormValues) => ({
  name: values.name.trim(),
  lastName: values.lastName.trim(),
  email: values.email.trim(),
});

export function signupBody(values: UserFormValues, rights: UserRights, businessId: string) {
  return {
    businessId,
    ...trimmedNames(values),
    paths: rights.paths,
    type: 'employee' as const,
    password: values.password,
    assignedWarehouses: rights.assignedWarehouses,
    commission: saleCommission(values.commission),
    isReservable: values.isReservable,
    ...(values.isReservable
      ? { reservableItem: { commission: serviceCommission(values.serviceCommission), customAtribute: values.customAtribute } }
      : {}),
    ...baseSalaryPart(values.baseSalary),
  };
}

export function updateBody(values: UserFormValues, rights: UserRights) {
  return {
    ...trimmedNames(values),
    paths: rights.paths,
    type: 'employee' as const,
    assignedWarehouses: rights.assignedWarehouses,
    commission: saleCommission(values.commission),
    ...baseSalaryPart(values.baseSalary),
    ...(values.password ? { newPassword: values.password } : {}),
  };
}

/** What keeps the save button off: a missing name, last name or e-mail (or password), or no shop. */
export function canSave(values: Pick<UserFormValues, 'name' | 'lastName' | 'email' | 'password'>, assignedWarehouses: readonly string[], passwordRequired: boolean): boolean {
  const filled = [values.name, values.lastName, values.email, ...(passwordRequired ? [values.password] : [])].every((text) => text.trim() !== '');
  return filled && assignedWarehouses.length > 0;
}
