// The stored icon name of a payment method drawn with the page's icon set.

import { Banknote, CreditCard, HandCoins, Landmark, Receipt, Wallet, type LucideIcon } from 'lucide-react';

const iconByName: Record<string, LucideIcon> = {
  SiMercadoPago: HandCoins,
  BsCreditCard: CreditCard,
  BsCreditCardFill: CreditCard,
  LiaMoneyBillSolid: Banknote,
  MdOutlineAccountBalance: Landmark,
  BiMoneyWithdraw: Wallet,
  LiaMoneyCheckAltSolid: Receipt,
};

export function CheckoutFeeIcon({ name, className = 'h-5 w-5' }: { name?: string | null; className?: string }) {
  const Icon = (name && iconByName[name]) || Wallet;
  return <Icon className={className} aria-hidden />;
}

/** The icon name stored with a method, by its master type's name; a stored payment line names its method but not its icon. */
export const checkoutFeeIconByType: Record<string, string> = {
  MercadoPago: 'SiMercadoPago',
  'Tarjeta de crédito': 'BsCreditCard',
  'Tarjeta de débito': 'BsCreditCardFill',
  Efectivo: 'LiaMoneyBillSolid',
  'Transferencia bancaria': 'MdOutlineAccountBalance',
  'Cuenta corriente': 'BiMoneyWithdraw',
  Cheque: 'LiaMoneyCheckAltSolid',
};

/** The icon of a method by its name; other names draw none. */
export function MethodNameIcon({ name, className = 'h-4 w-4' }: { name: string; className?: string }) {
  const stored = checkoutFeeIconByType[name];
  return stored ? <CheckoutFeeIcon name={stored} className={className} /> : null;
}
