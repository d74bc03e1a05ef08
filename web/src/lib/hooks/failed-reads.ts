// A screen made of several reads shows one failure with one retry: the retry
// asks again only for the reads that failed, and holds while any read runs.

type Read = { isError: boolean; isFetching: boolean; refetch: () => unknown };

export function failedReads(reads: readonly Read[]): { failed: boolean; retrying: boolean; retry: () => void } {
  return {
    failed: reads.some((read) => read.isError),
    retrying: reads.some((read) => read.isFetching),
    retry: () => {
      for (const read of reads) if (read.isError) void read.refetch();
    },
  };
}
