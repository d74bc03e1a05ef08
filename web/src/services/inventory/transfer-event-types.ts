// The socket events of a goods transfer's life, from its request to its end.

export const transferEventTypes = [
  'inventory.transfer.created',
  'inventory.transfer.approved',
  'inventory.transfer.in_transit',
  'inventory.transfer.completed',
  'inventory.transfer.cancelled',
  'inventory.transfer.rejected',
] as const;
