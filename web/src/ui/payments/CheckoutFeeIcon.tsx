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
